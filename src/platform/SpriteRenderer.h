// Draws a picture at its object's position in the world, tinted, back to front by depth (the smaller
// depth in front).
#pragma once

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Math.h"

namespace Platform {

class SpriteRenderer : public Component {
public:
    ImagePtr sprite;
    Color color;
    // Size in world units before the object's scale; zero means the picture's pixels / PIXELS_PER_UNIT.
    Vec2 size;

    // The drawn size in world units, scale applied (never negative).
    Vec2 WorldSize() const;
};

}  // namespace Platform
