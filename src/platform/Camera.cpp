/*
 * Converts between pixels and world units around the screen centre and the camera's position, with
 * y flipped.
 */
#include "platform/Camera.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace Platform {

float Camera::PixelsPerUnit() const {
    const float h = Runtime::Get().app.ScreenHeight();
    // A zero size would otherwise be a division by zero.
    return orthographicSize > 0 ? h / (2 * orthographicSize) : PIXELS_PER_UNIT;
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    const Vec2 size = Runtime::Get().app.ScreenSize();
    const float ppu = PixelsPerUnit();
    const Vec3 eye = gameObject().Position();
    // At 600 x 960 and size 5 a unit is 96 pixels: with the eye at the origin, (600, 0) gives
    // (3.125, 5).
    return {eye.x + (screen.x - size.x / 2) / ppu, eye.y + (size.y / 2 - screen.y) / ppu, 0};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const Vec2 size = Runtime::Get().app.ScreenSize();
    const float ppu = PixelsPerUnit();
    const Vec3 eye = gameObject().Position();
    return {size.x / 2 + (world.x - eye.x) * ppu, size.y / 2 - (world.y - eye.y) * ppu};
}

}  // namespace Platform
