// A rectangular area that takes touches for its object: the front-most enabled area under a new touch
// gets OnMouseDown, then OnMouseDrag every frame while the finger is down, then OnMouseUp.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace Platform {

class HitArea : public Component {
public:
    Vec2 size{1, 1};  // world units, before the object's scale
    Vec2 offset;      // from the object's position

    Rect WorldRect() const;
};

}  // namespace Platform
