#include "art/TitleArt.h"

#include <algorithm>
#include <cmath>

#include "art/CardMetrics.h"
#include "art/Suit.h"
#include "art/UiDraw.h"

namespace Art {

namespace {

constexpr float WORD_WIDTH = 0.9f;    // of the picture's width, at most
constexpr float WORD_HEIGHT = 0.2f;   // ink height of the tall letters, of the picture's width
constexpr float WORD_BOTTOM = 0.95f;  // of the picture's height

// The glyph's coverage stretched into the box at `topLeft` of `size` pixels (bilinear), on a picture
// of clipW x clipH.
Mask GlyphMask(const Glyph& glyph, Vec2 topLeft, Vec2 size, int clipW, int clipH) {
    const int x0 = std::max(0, static_cast<int>(std::floor(topLeft.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(topLeft.y)));
    const int x1 = std::min(clipW, static_cast<int>(std::ceil(topLeft.x + size.x)));
    const int y1 = std::min(clipH, static_cast<int>(std::ceil(topLeft.y + size.y)));
    if (glyph.Empty() || x1 <= x0 || y1 <= y0) return Mask{};
    Mask m{x0, y0, x1 - x0, y1 - y0, std::vector<float>(static_cast<size_t>(x1 - x0) * (y1 - y0))};
    const float sx = glyph.w / size.x, sy = glyph.h / size.y;
    auto sample = [&glyph](int x, int y) { return (x < 0 || y < 0 || x >= glyph.w || y >= glyph.h) ? 0.0f : glyph.At(x, y); };
    for (int y = y0; y < y1; ++y) {
        const float v = (y + 0.5f - topLeft.y) * sy - 0.5f;
        const int v0 = static_cast<int>(std::floor(v));
        const float fv = v - v0;
        for (int x = x0; x < x1; ++x) {
            const float u = (x + 0.5f - topLeft.x) * sx - 0.5f;
            const int u0 = static_cast<int>(std::floor(u));
            const float fu = u - u0;
            const float top = sample(u0, v0) * (1 - fu) + sample(u0 + 1, v0) * fu;
            const float bottom = sample(u0, v0 + 1) * (1 - fu) + sample(u0 + 1, v0 + 1) * fu;
            m.cover[static_cast<size_t>(y - y0) * m.w + (x - x0)] = top * (1 - fv) + bottom * fv;
        }
    }
    return m;
}

// A mask grown by about `radius` pixels: a blur whose soft edge is pushed out and sharpened again.
Mask Grown(const Mask& mask, int radius) {
    Mask m = Blur(mask, radius);
    for (float& c : m.cover) c = std::clamp(c * 3.0f - 0.1f, 0.0f, 1.0f);
    return m;
}

// One card of the fan: white with a thin grey edge and a large suit symbol, turned about `pivot`.
void DrawFanCard(Surface& s, const CardMetrics& m, Vec2 topLeft, Vec2 pivot, float angle, Suit suit) {
    const Path outline = Rotated(Path().RoundedRect(topLeft, {float(m.w), float(m.h)}, m.radius), pivot, angle);
    const Mask body = Rasterize(outline, s.Width(), s.Height());
    s.Fill(Blur(body, std::max(2, m.w / 12)).Shifted(std::max(1, m.w / 30), std::max(1, m.w / 20)), Paint::Solid(Color::Hex(0, 0.35f)));
    s.Fill(body, Paint::Solid(Color::Hex(0x9EA3AE)));
    const Path face = Rotated(Path().RoundedRect({topLeft.x + m.border, topLeft.y + m.border}, {m.w - 2 * m.border, m.h - 2 * m.border},
                                                 m.radius - m.border * 0.6f),
                              pivot, angle);
    s.Fill(Rasterize(face, s.Width(), s.Height()), Paint::Linear(topLeft, Color::Hex(0xFFFFFF), {topLeft.x, topLeft.y + m.h}, Color::Hex(0xEEF0F4)));
    // A pip in the corner, which the next card of the fan leaves in sight, and a large one in the middle.
    Path pips = SuitPath(suit, {topLeft.x + m.w * 0.22f, topLeft.y + m.w * 0.22f}, m.w * 0.26f);
    pips.Append(SuitPath(suit, {topLeft.x + m.w * 0.55f, topLeft.y + m.h * 0.52f}, m.w * 0.5f));
    s.Fill(Rasterize(Rotated(pips, pivot, angle), s.Width(), s.Height()), Paint::Solid(InkOf(suit)));
}

}  // namespace

int TitleHeight(int width) { return std::max(8, width / 2); }

Glyph TitleWord(Platform::TextRasterizer& text, int width) {
    return MakeGlyphOfHeight(text, "Solitaire", std::max(8.0f, width * WORD_HEIGHT), true);
}

Platform::ImagePtr GameTitle(const Glyph& word, int width) {
    width = std::max(width, 32);
    const int height = TitleHeight(width);
    Surface s(width, height);
    // A fan of four cards leaning apart, all turning about one point below them.
    const CardMetrics m(std::clamp(static_cast<int>(width * 0.19f), MIN_CARD_WIDTH, MAX_CARD_WIDTH));
    const Vec2 pivot{width / 2.0f, height * 0.95f};
    const Vec2 tl{width / 2.0f - m.w / 2.0f, height * 0.03f};
    const Suit suits[] = {Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Spades};
    for (int k = 0; k < 4; ++k) DrawFanCard(s, m, tl, pivot, (k - 1.5f) * 0.3f, suits[k]);

    if (word.Empty()) return s.ToImage();
    // The word, scaled down only if it would not fit, standing on the lower edge.
    const float k = std::min(1.0f, width * WORD_WIDTH / word.w);
    const Vec2 size{word.w * k, word.h * k};
    const Vec2 at{(width - size.x) / 2, height * WORD_BOTTOM - size.y};
    const Mask letters = GlyphMask(word, at, size, width, height);
    const int edge = std::max(2, static_cast<int>(size.y * 0.07f));
    const Mask outline = Grown(letters, edge);
    s.Fill(Blur(outline, edge).Shifted(0, edge), Paint::Solid(Color::Hex(0, 0.5f)));
    s.Fill(outline, Paint::Linear({0, at.y}, Color::Hex(0x7A3E00), {0, at.y + size.y}, Color::Hex(0x3A1A00)));
    s.Fill(letters, Paint::Linear({0, at.y}, Color::Hex(0xFFF6C2), {0, at.y + size.y}, Color::Hex(0xE58A00)));
    // A bright band through the upper half of the letters.
    s.FillWith(letters, [&](float, float y) {
        const float t = (y - at.y) / size.y;
        return Color::Hex(0xFFFFFF, t < 0.45f ? 0.35f * (1 - t / 0.45f) : 0.0f);
    });
    return s.ToImage();
}

}  // namespace Art
