// What fills a shape: one colour, or a two-colour linear or radial gradient.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Math.h"

namespace Art {

using Platform::Color;
using Platform::Vec2;

constexpr Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
constexpr Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
// Lighter (k > 0, towards white) or darker (k < 0, towards black) by |k|.
constexpr Color Shade(Color c, float k) {
    return k >= 0 ? Mix(c, Color{1, 1, 1, c.a}, k) : Mix(c, Color{0, 0, 0, c.a}, -k);
}

struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color from;
    Color to;
    Vec2 p0;   // linear: start point; radial: centre
    Vec2 p1;   // linear: end point
    float radius = 1;

    static Paint Solid(Color c) { return {Kind::Solid, c, c, {}, {}, 1}; }
    static Paint Linear(Vec2 a, Color ca, Vec2 b, Color cb) { return {Kind::Linear, ca, cb, a, b, 1}; }
    static Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
        return {Kind::Radial, inner, outer, centre, {}, std::max(radius, 1e-3f)};
    }

    Color At(float x, float y) const {
        if (kind == Kind::Solid) return from;
        if (kind == Kind::Radial) {
            const float t = std::hypot(x - p0.x, y - p0.y) / radius;
            return Mix(from, to, std::min(t, 1.0f));
        }
        const Vec2 d = p1 - p0;
        const float len2 = std::max(d.x * d.x + d.y * d.y, 1e-6f);
        const float t = ((x - p0.x) * d.x + (y - p0.y) * d.y) / len2;
        return Mix(from, to, std::clamp(t, 0.0f, 1.0f));
    }
};

}  // namespace Art
