/*
 * Places the touch rectangle in world units from the object's position and accumulated scale.
 */
#include "platform/HitArea.h"

#include <cmath>

#include "platform/GameObject.h"

namespace Platform {

Rect HitArea::WorldRect() const {
    const Vec3 p = gameObject().Position();
    const Vec3 s = gameObject().LossyScale();
    // A mirrored (negative) scale would give a negative size, which Rect::Contains can never
    // match.
    return {{p.x + offset.x * s.x, p.y + offset.y * s.y}, {std::fabs(size.x * s.x), std::fabs(size.y * s.y)}};
}

}  // namespace Platform
