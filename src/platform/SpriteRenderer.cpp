#include "platform/SpriteRenderer.h"

#include <cmath>

#include "platform/GameObject.h"

namespace Platform {

Vec2 SpriteRenderer::WorldSize() const {
    Vec2 base = size;
    if ((base.x == 0 || base.y == 0) && sprite)
        base = {sprite->Width() / 100.0f, sprite->Height() / 100.0f};
    const Vec3 s = gameObject().LossyScale();
    return {std::fabs(base.x * s.x), std::fabs(base.y * s.y)};
}

}  // namespace Platform
