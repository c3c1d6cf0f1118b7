// Coverage masks: how much of each pixel a shape covers (0..1), made by an exact-area scanline
// rasterizer, so edges are anti-aliased without supersampling; plus a soft blur for glows and shadows.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Path.h"

namespace Art {

struct Mask {
    int x0 = 0;  // position of the mask's first column and row on the target picture
    int y0 = 0;
    int w = 0;
    int h = 0;
    std::vector<float> cover;

    float At(int x, int y) const { return cover[static_cast<size_t>(y) * w + x]; }
    Mask Shifted(int dx, int dy) const;
};

// The coverage of `path` clipped to a picture of clipW x clipH pixels.
Mask Rasterize(const Path& path, int clipW, int clipH);

// A Gaussian-like blur (three box passes) of about `radius` pixels; the mask grows to hold it.
Mask Blur(const Mask& mask, int radius);

// Signed distance from p to a rounded rectangle's edge: negative inside, positive outside.
inline float RoundedRectDistance(Vec2 p, Vec2 centre, Vec2 half, float radius) {
    const float qx = std::fabs(p.x - centre.x) - (half.x - radius);
    const float qy = std::fabs(p.y - centre.y) - (half.y - radius);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A mask made from the distance to a rounded rectangle: profile(distance) gives the coverage. It
// reaches `reach` pixels beyond the rectangle. Glows and soft shadows of rectangles come from it at a
// fraction of the cost of blurring.
template <class Profile>
Mask RoundedRectField(Vec2 topLeft, Vec2 size, float radius, float reach, int clipW, int clipH, Profile&& profile) {
    const int x0 = std::max(0, static_cast<int>(std::floor(topLeft.x - reach)));
    const int y0 = std::max(0, static_cast<int>(std::floor(topLeft.y - reach)));
    const int x1 = std::min(clipW, static_cast<int>(std::ceil(topLeft.x + size.x + reach)));
    const int y1 = std::min(clipH, static_cast<int>(std::ceil(topLeft.y + size.y + reach)));
    if (x1 <= x0 || y1 <= y0) return Mask{};
    Mask m{x0, y0, x1 - x0, y1 - y0, std::vector<float>(static_cast<size_t>(x1 - x0) * (y1 - y0))};
    const Vec2 half{size.x / 2, size.y / 2};
    const Vec2 centre{topLeft.x + half.x, topLeft.y + half.y};
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            m.cover[static_cast<size_t>(y - y0) * m.w + (x - x0)] =
                profile(RoundedRectDistance({x + 0.5f, y + 0.5f}, centre, half, r));
    return m;
}

// The smooth falloff of a blurred edge: 1 well inside, 0 beyond `soft` pixels outside.
inline float SoftEdge(float distance, float soft) {
    const float t = std::clamp(0.5f - distance / (2 * soft), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A rounded rectangle whose edge fades over about 2 * soft pixels, like a blurred shadow.
inline Mask SoftRoundedRect(Vec2 topLeft, Vec2 size, float radius, float soft, int clipW, int clipH) {
    return RoundedRectField(topLeft, size, radius, soft, clipW, clipH, [soft](float d) { return SoftEdge(d, soft); });
}

}  // namespace Art
