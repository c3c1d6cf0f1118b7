/*
 * Builds outlines as lists of points, flattening curves into straight segments as they are added.
 * MoveTo starts a contour, LineTo and QuadTo extend it, and Close finishes it, setting the winding
 * by which the rasterizer tells solids from holes. The shape helpers all end in Polygon, which
 * runs that sequence itself. A contour drawn by hand needs a Close, though a following MoveTo or
 * Append also closes it.
 */
#include "art/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Art {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

float Distance(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Segments for a curve of this rough length: about one per 2 px, never fewer than 4.
int SegmentsFor(float length) { return std::clamp(static_cast<int>(length / 2.0f), 4, 256); }

// Segments for an arc of `angle` radians, so that no chord strays more than 0.05 px from the circle.
int ArcSegments(float radius, float angle) {
    // The arc cosine gives the angle at which the radius falls short by 0.05 px, and its inverse
    // the segments per radian. Radius 10 gives about 0.1 radian, so 63 segments for a full circle.
    const float perRadian = 1.0f / std::acos(std::max(-1.0f, 1.0f - 0.05f / std::max(radius, 0.05f)));
    return std::clamp(static_cast<int>(std::ceil(std::fabs(angle) * perRadian)), 2, 720);
}

// Twice the signed area; negative means the winding that the rasterizer counts as inside.
float SignedArea(const std::vector<Vec2>& pts) {
    float area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vec2 a = pts[i];
        const Vec2 b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

// The points of a circle arc, enough of them to look round at this radius.
std::vector<Vec2> ArcPoints(Vec2 centre, float radius, float a0, float a1) {
    const int n = ArcSegments(radius, a1 - a0);
    std::vector<Vec2> pts;
    pts.reserve(n + 1);
    // Both ends are included, making n + 1 points. With a1 below a0 the arc runs backwards, which
    // ArcBand uses.
    for (int i = 0; i <= n; ++i) {
        const float a = a0 + (a1 - a0) * i / n;
        pts.push_back({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius});
    }
    return pts;
}

}  // namespace

Path& Path::MoveTo(Vec2 p, bool hole) {
    if (m_open) Close();
    m_contours.push_back({{p}, hole});
    m_open = true;
    return *this;
}

Path& Path::LineTo(Vec2 p) {
    // After a Close there is no current point, so the line's target starts a new contour instead.
    if (!m_open) return MoveTo(p);
    m_contours.back().points.push_back(p);
    return *this;
}

Path& Path::QuadTo(Vec2 c, Vec2 p) {
    if (!m_open) return MoveTo(p);
    const Vec2 p0 = m_contours.back().points.back();
    // The way through the control point is never shorter than the curve, so it serves as a cheap
    // upper estimate of its length.
    const int n = SegmentsFor(Distance(p0, c) + Distance(c, p));
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;
        const float u = 1 - t;
        // The start point is already in the contour, so i begins at 1; at i = n, u is 0 and the
        // curve ends on p.
        LineTo(p0 * (u * u) + c * (2 * u * t) + p * (t * t));
    }
    return *this;
}

Path& Path::Close() {
    if (!m_open) return *this;
    m_open = false;
    Contour& c = m_contours.back();
    // Fewer than three points enclose no area, so the contour is dropped.
    if (c.points.size() < 3) {
        m_contours.pop_back();
        return *this;
    }
    const bool counted = SignedArea(c.points) < 0;
    // A solid must have negative area and a hole positive, so the points are reversed when the two
    // flags agree. Callers may therefore list points in either direction.
    if (counted == c.hole) std::reverse(c.points.begin(), c.points.end());
    return *this;
}

Path& Path::Polygon(const std::vector<Vec2>& points, bool hole) {
    if (points.empty()) return *this;
    MoveTo(points.front(), hole);
    for (size_t i = 1; i < points.size(); ++i) LineTo(points[i]);
    return Close();
}

Path& Path::Circle(Vec2 centre, float radius, bool hole) { return Ellipse(centre, {radius, radius}, hole); }

Path& Path::Ellipse(Vec2 centre, Vec2 radii, bool hole) {
    const int n = std::max(8, ArcSegments(std::max(radii.x, radii.y), 2 * PI));
    // The polygon is drawn a hair larger so that its area equals the ellipse's.
    const float grow = std::sqrt(2 * PI / (n * std::sin(2 * PI / n)));
    std::vector<Vec2> pts;
    pts.reserve(n);
    for (int i = 0; i < n; ++i) {
        const float a = 2 * PI * i / n;
        pts.push_back({centre.x + std::cos(a) * radii.x * grow, centre.y + std::sin(a) * radii.y * grow});
    }
    return Polygon(pts, hole);
}

Path& Path::RoundedRect(Vec2 topLeft, Vec2 size, float radius, bool hole) {
    // Capping the radius at half the shorter side keeps the corner arcs from overlapping.
    const float r = std::clamp(radius, 0.0f, std::min(size.x, size.y) / 2);
    const float l = topLeft.x, t = topLeft.y, rt = topLeft.x + size.x, b = topLeft.y + size.y;
    if (r <= 0) return Polygon({{l, t}, {rt, t}, {rt, b}, {l, b}}, hole);
    std::vector<Vec2> pts;
    // The corners run from top right through bottom right and bottom left to top left, matching
    // arcs that start pointing up and turn a quarter each. Polygon's joins between arcs become the
    // straight sides.
    const Vec2 centres[4] = {{rt - r, t + r}, {rt - r, b - r}, {l + r, b - r}, {l + r, t + r}};
    for (int i = 0; i < 4; ++i) {
        const float a0 = -PI / 2 + i * PI / 2;
        const auto arc = ArcPoints(centres[i], r, a0, a0 + PI / 2);
        pts.insert(pts.end(), arc.begin(), arc.end());
    }
    return Polygon(pts, hole);
}

Path& Path::ArcBand(Vec2 centre, float innerRadius, float outerRadius, float a0, float a1) {
    // Going out along the outer arc and back along the inner one makes a single contour. For a
    // full turn the two joining edges coincide and cancel, leaving a closed ring.
    auto pts = ArcPoints(centre, outerRadius, a0, a1);
    auto inner = ArcPoints(centre, innerRadius, a1, a0);
    pts.insert(pts.end(), inner.begin(), inner.end());
    return Polygon(pts);
}

Path& Path::Line(Vec2 a, Vec2 b, float width) {
    const float len = Distance(a, b);
    const float h = width / 2;
    if (len > 0) {
        // n is square to the line and half its width long.
        const Vec2 n{-(b.y - a.y) / len * h, (b.x - a.x) / len * h};
        Polygon({a + n, b + n, b - n, a - n});
    }
    // The discs round off both ends, and a line of zero length still leaves a dot.
    Circle(a, h);
    return Circle(b, h);
}

Path& Path::Append(const Path& other) {
    if (m_open) Close();
    // The other path's contours are copied as they stand, so it should be closed beforehand to
    // have its winding set.
    m_contours.insert(m_contours.end(), other.m_contours.begin(), other.m_contours.end());
    return *this;
}

}  // namespace Art
