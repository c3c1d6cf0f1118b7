/*
 * Works out how large a picture appears in the world; a size with either side zero is replaced
 * whole by the picture's own.
 */
#include "platform/SpriteRenderer.h"

#include <cmath>

#include "platform/GameObject.h"

namespace Platform {

Vec2 SpriteRenderer::WorldSize() const {
    Vec2 base = size;
    if ((base.x == 0 || base.y == 0) && sprite)
        base = {sprite->Width() / PIXELS_PER_UNIT, sprite->Height() / PIXELS_PER_UNIT};
    const Vec3 s = gameObject().LossyScale();
    return {std::fabs(base.x * s.x), std::fabs(base.y * s.y)};
}

}  // namespace Platform
