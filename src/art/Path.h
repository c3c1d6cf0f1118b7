// Closed outlines in pixel coordinates (y down), flattened to polygons as they are built, ready for
// the coverage rasterizer. Solid contours add coverage, holes take it away.
#pragma once

#include <vector>

#include "platform/Math.h"

namespace Art {

using Platform::Vec2;

struct Contour {
    std::vector<Vec2> points;
    bool hole = false;
};

class Path {
public:
    Path& MoveTo(Vec2 p, bool hole = false);
    Path& LineTo(Vec2 p);
    Path& QuadTo(Vec2 control, Vec2 p);
    // Ends the current contour and gives it the winding its kind (solid or hole) needs.
    Path& Close();

    Path& Polygon(const std::vector<Vec2>& points, bool hole = false);
    Path& Circle(Vec2 centre, float radius, bool hole = false);
    Path& Ellipse(Vec2 centre, Vec2 radii, bool hole = false);
    Path& RoundedRect(Vec2 topLeft, Vec2 size, float radius, bool hole = false);
    // A ring part between two radii from angle a0 to a1 (radians, clockwise on screen from +x).
    Path& ArcBand(Vec2 centre, float innerRadius, float outerRadius, float a0, float a1);
    // A straight stroke with round ends.
    Path& Line(Vec2 a, Vec2 b, float width);
    Path& Append(const Path& other);

    const std::vector<Contour>& Contours() const { return m_contours; }

private:
    std::vector<Contour> m_contours;
    bool m_open = false;
};

}  // namespace Art
