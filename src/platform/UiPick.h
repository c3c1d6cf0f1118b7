// Which UI element a touch at a screen point reaches: shared by the touch dispatch and by whatever
// must act exactly as a tap would (keyboard shortcuts for on-screen buttons).
#pragma once

#include "platform/Math.h"

namespace Platform {

class UiButton;
class UiElement;
class World;

// The front-most UI element under a screen point that catches touches, or none.
UiElement* PickUi(const World& world, Vec2 screen);

// The button that owns a UI element: the element itself or its nearest ancestor with one.
UiButton* OwningButton(UiElement* e);

}  // namespace Platform
