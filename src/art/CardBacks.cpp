/*
 * Paints card backs from a table of colours and a formula for each motif. CardBack lays a grey
 * outline, a white card and a patterned panel inside one another, then a thin frame and the
 * medallion, which hides the motif's centre. For each panel pixel, Motif turns the offset from the
 * centre into a coverage between 0 and 1, which decides how far the background gradient moves
 * towards the pattern colour.
 */
#include "art/CardBacks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "art/CardMetrics.h"
#include "art/Surface.h"

namespace Art {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

struct BackStyle {
    std::string_view name;
    Color light;    // panel centre
    Color dark;     // panel edge
    Color pattern;  // the motif drawn over the panel
};

// The position in this table is the card-back number and must match the case in Motif; the last
// entry goes with its default.
constexpr std::array<BackStyle, CARD_BACK_COUNT> STYLES = {{
    {"Blue Lattice", Color::Hex(0x2F72D6), Color::Hex(0x0E2F73), Color::Hex(0xA8CBFF, 0.55f)},
    {"Red Diamonds", Color::Hex(0xD83A34), Color::Hex(0x7A0F12), Color::Hex(0xFFB3A8, 0.5f)},
    {"Green Chevrons", Color::Hex(0x32A048), Color::Hex(0x0F4A1F), Color::Hex(0xC8F5C0, 0.35f)},
    {"Purple Waves", Color::Hex(0x8E3CC8), Color::Hex(0x350C5E), Color::Hex(0xE3C4FF, 0.55f)},
    {"Teal Dots", Color::Hex(0x17A89A), Color::Hex(0x04413B), Color::Hex(0xB6FFF4, 0.6f)},
    {"Amber Sunburst", Color::Hex(0xFFB627), Color::Hex(0xB34E00), Color::Hex(0xFFF1B8, 0.4f)},
}};

// How much of a pixel a line of half-width hw covers at distance d (both in pixels).
float LineCover(float d, float hw) { return std::clamp(hw - std::fabs(d) + 0.5f, 0.0f, 1.0f); }

// Distance from v to the nearest multiple of period.
float ToGrid(float v, float period) {
    // The result is signed and at most half a period: 17 with a period of 10 gives f = 1.7,
    // nearest 2, so -3.
    const float f = v / period;
    return (f - std::round(f)) * period;
}

// Coverage of the motif of back `index` at offset (x, y) from the panel centre; u = card width.
float Motif(int index, float x, float y, float u) {
    switch (index) {
        case 0: {  // diagonal lattice
            const float p = 0.11f * u, hw = std::max(0.6f, 0.012f * u);
            // 0.70711 is 1 / sqrt(2), which turns x + y into a distance across the diagonal in
            // pixels, as LineCover needs.
            const float a = ToGrid((x + y) * 0.70711f, p), b = ToGrid((x - y) * 0.70711f, p);
            return std::max(LineCover(a, hw), LineCover(b, hw));
        }
        case 1: {  // harlequin diamonds: alternate cells lighter, fine lines between
            const float p = 0.13f * u;
            // Here a and b count cells, so the sum of their floors is odd in every other cell;
            // multiplying by p below brings them back to pixels.
            const float a = (x + y) * 0.70711f / p, b = (x - y) * 0.70711f / p;
            const bool odd = (static_cast<int>(std::floor(a)) + static_cast<int>(std::floor(b))) & 1;
            const float hw = std::max(0.5f, 0.008f * u);
            const float line = std::max(LineCover(ToGrid(a * p, p), hw), LineCover(ToGrid(b * p, p), hw));
            return std::max(odd ? 0.35f : 0.0f, line);
        }
        case 2: {  // chevron stripes
            const float q = 0.16f * u, p = 0.09f * u;
            // Adding the distance to the nearest multiple of q bends level stripes into 45-degree
            // zigzags, hence the factor 1 / sqrt(2) for the distance across them.
            const float zig = y + std::fabs(ToGrid(x, q));
            const float d = ToGrid(zig, p) * 0.70711f;
            return std::clamp(std::fabs(d) - p * 0.22f + 0.5f, 0.0f, 1.0f) * 0.7f;
        }
        case 3: {  // waves
            const float p = 0.085f * u;
            const float wave = y + 0.035f * u * std::sin(x / (0.09f * u) * PI);
            return LineCover(ToGrid(wave, p) * 0.85f, std::max(0.6f, 0.011f * u));
        }
        case 4: {  // offset dots
            const float p = 0.09f * u;
            const float row = std::round(y / p);
            const float shift = (static_cast<int>(row) & 1) ? p / 2 : 0;
            const float dx = ToGrid(x + shift, p), dy = y - row * p;
            return std::clamp(0.024f * u - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
        }
        default: {  // sunburst rays
            const float r = std::hypot(x, y);
            const float rays = 28;
            // a counts rays around the circle, so the jump of atan2 from 14 to -14 falls on whole
            // numbers and leaves no seam. d is an arc length in pixels and grows with r, as does
            // its threshold, so the rays widen outwards.
            const float a = std::atan2(y, x) / (2 * PI) * rays;
            const float d = (a - std::round(a)) * (2 * PI / rays) * r;
            return std::clamp(std::fabs(d) - r * 0.05f + 0.5f, 0.0f, 1.0f);
        }
    }
}

void DrawMedallion(Surface& s, const CardMetrics& m, const BackStyle& style) {
    const Vec2 c{m.w / 2.0f, m.h / 2.0f};
    const float r = m.U(0.19f);
    const float ring = std::max(1.0f, m.U(0.018f));
    s.Fill(Blur(Rasterize(Path().Circle(c, r), m.w, m.h), std::max(2, int(m.U(0.05f)))), Paint::Solid(Color::Hex(0, 0.35f)));
    s.Fill(Rasterize(Path().Circle(c, r), m.w, m.h), Paint::Solid(Color::Hex(0xFFFFFF, 0.9f)));
    s.Fill(Rasterize(Path().Circle(c, r - ring), m.w, m.h), Paint::Radial({c.x, c.y - r * 0.4f}, r * 1.2f, style.light, style.dark));
    // A four-pointed star in the medallion, the house mark of every back.
    const float o = r * 0.72f, i = r * 0.2f;
    std::vector<Vec2> star;
    for (int k = 0; k < 8; ++k) {
        // Starts at the top, as y grows downwards, and steps 45 degrees; even points are tips, odd
        // ones notches. With r = 20 they lie 14.4 and 4 pixels out.
        const float a = -PI / 2 + k * PI / 4;
        const float rr = (k % 2) ? i : o;
        star.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr});
    }
    s.Fill(Rasterize(Path().Polygon(star), m.w, m.h), Paint::Linear({c.x, c.y - o}, Color::Hex(0xFFFFFF), {c.x, c.y + o}, Shade(style.light, 0.55f)));
}

}  // namespace

std::string_view CardBackName(int index) {
    // Unlike CardBack, which clamps, an unknown number gives an empty name.
    return (index < 0 || index >= CARD_BACK_COUNT) ? std::string_view{} : STYLES[index].name;
}

Platform::ImagePtr CardBack(int index, int cardWidth) {
    index = std::clamp(index, 0, CARD_BACK_COUNT - 1);
    const BackStyle& style = STYLES[index];
    const CardMetrics m(cardWidth);
    Surface s(m.w, m.h);
    s.Fill(Rasterize(m.Outline(), m.w, m.h), Paint::Solid(Color::Hex(0x9EA3AE)));
    s.Fill(Rasterize(m.Outline(m.border), m.w, m.h), Paint::Solid(Color::Hex(0xFFFFFF)));
    const float inset = m.U(0.06f);
    const Vec2 c{m.w / 2.0f, m.h / 2.0f};
    const Paint base = Paint::Radial(c, std::hypot(c.x, c.y), style.light, style.dark);
    const float u = static_cast<float>(m.w);
    s.FillWith(Rasterize(m.Outline(inset), m.w, m.h), [&](float x, float y) {
        const Color b = base.At(x, y);
        // The pattern's alpha is spent here as the strength of the mix, so the colour goes in with
        // alpha 1: half coverage of Blue Lattice gives 0.5 * 0.55 = 0.275.
        const float k = Motif(index, x - c.x, y - c.y, u) * style.pattern.a;
        return Mix(b, WithAlpha(style.pattern, 1), k);
    });
    const float line = std::max(1.0f, m.U(0.01f));
    const float frameInset = inset + m.U(0.03f);
    Path frame = m.Outline(frameInset);
    // The inner outline, appended with true, is a hole, so only a band `line` pixels wide is
    // filled.
    frame.Append(m.Outline(frameInset + line, true));
    s.Fill(Rasterize(frame, m.w, m.h), Paint::Solid(Color::Hex(0xFFFFFF, 0.6f)));
    DrawMedallion(s, m, style);
    return s.ToImage();
}

}  // namespace Art
