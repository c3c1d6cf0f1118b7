// The orthographic main camera: `orthographicSize` is half the screen height in world units, so with
// one world unit = 100 pixels it is screen height / 200.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace Platform {

class Camera : public Component {
public:
    float orthographicSize = 5;

    // Screen pixels (origin top-left, y down) to world units (origin at the camera, y up), depth 0.
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;
    // Pixels per world unit at the current screen height.
    float PixelsPerUnit() const;
};

}  // namespace Platform
