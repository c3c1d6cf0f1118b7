// Base of every UI component. UI objects live under a Canvas; their positions and sizes are screen
// pixels relative to the parent, origin at the parent's centre, y up (the canvas sits at the centre
// of the screen). They are drawn after the world, in hierarchy order, the later in front.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace Platform {

class UiElement : public Component {
public:
    Vec2 size{100, 100};       // pixels, before scale
    bool raycastTarget = true;  // catches touches (stops them from reaching what lies behind)

    // The element on screen: centre in screen pixels (top-left origin, y down) and size, scale applied.
    Rect ScreenRect() const;
    // The product of the group opacities of the enclosing panels.
    float GroupAlpha() const;
    // False when an enclosing panel does not catch touches.
    bool GroupCatchesTouches() const;
    // False when an enclosing panel is not interactable.
    bool GroupInteractable() const;
};

}  // namespace Platform
