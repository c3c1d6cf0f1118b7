/*
 * Builds star corners, turns and shifts outlines, and lays soft shadows under shapes. Rotated and
 * Moved copy a path contour by contour and pass on each hole flag, so cut-outs survive.
 * DrawShadowed rasterizes once and uses that mask for the shadow first and the fill second.
 */
#include "art/UiDraw.h"

#include <algorithm>
#include <cmath>

namespace Art {

std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner) {
    std::vector<Vec2> pts;
    for (int k = 0; k < 10; ++k) {
        // Angle -PI/2 points up because y grows downwards; steps of 36 degrees alternate outer and
        // inner corners.
        const float a = -PI / 2 + k * PI / 5;
        const float r = (k % 2) ? inner : outer;
        pts.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    }
    return pts;
}

Path Rotated(const Path& path, Vec2 pivot, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    Path out;
    for (const Contour& contour : path.Contours()) {
        std::vector<Vec2> pts;
        pts.reserve(contour.points.size());
        for (const Vec2 p : contour.points) {
            const Vec2 d = p - pivot;
            pts.push_back({pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c});
        }
        out.Polygon(pts, contour.hole);
    }
    return out;
}

Path Moved(const Path& path, Vec2 offset) {
    Path out;
    for (const Contour& contour : path.Contours()) {
        std::vector<Vec2> pts;
        pts.reserve(contour.points.size());
        for (const Vec2 p : contour.points) pts.push_back(p + offset);
        out.Polygon(pts, contour.hole);
    }
    return out;
}

void DrawShadowOf(Surface& s, const Mask& shape, float opacity) {
    // A picture 96 wide gets a blur of 4 and a drop of 3.
    const int size = s.Width();
    s.Fill(Blur(shape, std::max(2, size / 24)).Shifted(0, std::max(1, size / 32)), Paint::Solid(Color::Hex(0x000000, opacity)));
}

void DrawShadowed(Surface& s, const Path& shape, Color color) {
    const Mask m = Rasterize(shape, s.Width(), s.Height());
    DrawShadowOf(s, m);
    s.Fill(m, Paint::Solid(color));
}

}  // namespace Art
