/*
 * Fits the logical screen into a window and maps window points back through the same viewport, so
 * drawing and touches agree as long as both use the same sizes.
 */
#include "platform/WindowLayout.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

bool HasArea(Vec2 v) { return v.x > 0 && v.y > 0; }

}  // namespace

Viewport FitViewport(Vec2 drawable, Vec2 logical) {
    if (!HasArea(drawable) || !HasArea(logical)) return {};
    // The tighter side decides: 800 x 600 in 2000 x 1200 gives min(2.5, 2) = 2, a picture of 1600
    // x 1200 at (200, 0).
    const float scale = std::min(drawable.x / logical.x, drawable.y / logical.y);
    // Whole pixels, so that the picture's edges are sharp and the two bars share the rest evenly.
    const Vec2 size{std::round(logical.x * scale), std::round(logical.y * scale)};
    const Vec2 origin{std::floor((drawable.x - size.x) / 2), std::floor((drawable.y - size.y) / 2)};
    return {origin, size, scale};
}

Vec2 WindowToLogical(Vec2 point, Vec2 window, Vec2 drawable, Vec2 logical) {
    const Viewport v = FitViewport(drawable, logical);
    if (!HasArea(window) || v.scale <= 0) return point;
    // With that viewport and a window of 1000 x 600, the point (500, 300) is pixel (1000, 600) and
    // logical (400, 300).
    const Vec2 pixel{point.x * drawable.x / window.x, point.y * drawable.y / window.y};
    return {(pixel.x - v.origin.x) / v.scale, (pixel.y - v.origin.y) / v.scale};
}

Vec2 StartWindowSize(Vec2 usableDisplay, Vec2 logical, float share) {
    if (!HasArea(usableDisplay) || !HasArea(logical)) return {std::max(1.0f, logical.x), std::max(1.0f, logical.y)};
    float h = usableDisplay.y * share;
    float w = h * logical.x / logical.y;
    // With share 0.5, a 1000 x 1000 display and a 1600 x 800 screen, h = 500 would need w = 1000,
    // so w becomes 500 and h 250.
    if (w > usableDisplay.x * share) {
        w = usableDisplay.x * share;
        h = w * logical.y / logical.x;
    }
    return {std::max(1.0f, std::floor(w)), std::max(1.0f, std::floor(h))};
}

}  // namespace Platform
