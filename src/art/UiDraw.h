// Drawing helpers shared by the UI pictures: unit-square coordinates, stars, rotated outlines and the
// soft drop shadow every white icon carries.
#pragma once

#include <numbers>
#include <vector>

#include "art/Surface.h"
#include "art/UiArt.h"

namespace Art {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr Color WHITE = Color::Hex(0xFFFFFF);

// Unit-square coordinates of a picture mapped to its pixels.
struct Grid {
    float s;
    Vec2 operator()(float x, float y) const { return {x * s, y * s}; }
    float operator()(float v) const { return v * s; }
};

// The ten corners of a five-pointed star with one point up, in pixels.
std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner);

// `path` turned by `angle` radians (clockwise on screen) about `pivot`.
Path Rotated(const Path& path, Vec2 pivot, float angle);

// `shape` in `color` over a soft shadow that falls a little downwards; the shadow's size follows the
// picture's width.
void DrawShadowed(Surface& s, const Path& shape, Color color);
// The shadow alone, for shapes that are then filled with something other than one colour.
void DrawShadowOf(Surface& s, const Mask& shape, float opacity = 0.35f);

// `path` moved by `offset` pixels.
Path Moved(const Path& path, Vec2 offset);

// The outline of a plain (one-colour) icon `side` pixels wide with its top-left corner at `topLeft`;
// empty for icons of several colours.
Path IconShape(Icon icon, float side, Vec2 topLeft = {});

// A gold (filled) or slate (empty) five-pointed star of `radius` pixels, with a gold or pale rim.
void DrawStar(Surface& s, Vec2 centre, float radius, bool filled);

}  // namespace Art
