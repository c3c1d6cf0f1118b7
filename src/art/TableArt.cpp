/*
 * Paints the card table's pictures: slots, hint glow, empty stock, card shadow and felt. The
 * card-sized ones take their geometry from CardMetrics, rasterise shapes into masks and fill a
 * Surface from back to front before converting it. Glow and shadow pictures extend past the card
 * by their margin functions' result on each side, so placing them needs the same card width. The
 * felt skips Surface and writes opaque pixels directly; each depends only on its position and the
 * picture's size, so bands of rows can be painted in parallel without seams.
 */
#include "art/TableArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "art/CardMetrics.h"
#include "art/Parallel.h"
#include "art/Surface.h"

namespace Art {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// A rounded ring of `width` pixels along the card outline, inset by `inset`.
Path CardRing(const CardMetrics& m, float inset, float width) {
    Path p = m.Outline(inset);
    return p.Append(m.Outline(inset + width, true));
}

// The light ring goes over the dark fill, so at the rim their alphas combine to 0.42 + 0.14 *
// 0.58, about 0.50. The ring's minimum of 1.5 pixels keeps it visible on small cards.
Surface SlotSurface(const CardMetrics& m) {
    Surface s(m.w, m.h);
    s.Fill(Rasterize(m.Outline(), m.w, m.h), Paint::Solid(Color::Hex(0x000000, 0.14f)));
    s.Fill(Rasterize(CardRing(m, 0, std::max(1.5f, m.U(0.02f))), m.w, m.h), Paint::Solid(Color::Hex(0xFFFFFF, 0.42f)));
    return s;
}

// A cheap integer hash to [0, 1) for the felt's grain and mottling.
float Hash(uint32_t x, uint32_t y) {
    uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    // 24 bits fit a float exactly, so the largest result stays below 1.
    return (h & 0xFFFFFF) / 16777216.0f;
}

// Smooth value noise over a lattice of `cell`-pixel squares, for the felt's soft mottling. The
// lattice values and each column's place in it are worked out once per band of rows.
class Mottle {
public:
    // The column count leaves room for the right-hand neighbour of the last pixel. Width 1120 with
    // cell 40 gives 30, so Row builds 31 lattice values; the last pixel lies at 27.99 and reads
    // values 27 and 28.
    Mottle(int width, float cell) : m_cell(cell), m_cols(static_cast<int>(width / cell) + 2), m_ix(width), m_tx(width) {
        for (int x = 0; x < width; ++x) {
            const float f = (x + 0.5f) / cell;
            m_ix[x] = static_cast<int>(f);
            m_tx[x] = Smooth(f - m_ix[x]);
        }
    }

    // Fills `out` with the noise of pixel row y.
    void Row(int y, std::vector<float>& out) const {
        // Blends the two lattice rows around y first, leaving one horizontal blend per pixel. When
        // y enters the next cell, the old bottom row becomes the top one, so the noise stays
        // continuous.
        const float f = (y + 0.5f) / m_cell;
        const int iy = static_cast<int>(f);
        const float ty = Smooth(f - iy);
        std::vector<float> lattice(m_cols + 1);
        for (int i = 0; i <= m_cols; ++i) {
            const float top = Hash(i, iy), bottom = Hash(i, iy + 1);
            lattice[i] = top + (bottom - top) * ty;
        }
        out.resize(m_ix.size());
        for (size_t x = 0; x < m_ix.size(); ++x) {
            const float a = lattice[m_ix[x]], b = lattice[m_ix[x] + 1];
            out[x] = a + (b - a) * m_tx[x];
        }
    }

private:
    // The slope is zero at 0 and 1, so no crease shows along the lattice lines. For example, 0.25
    // becomes 0.156.
    static float Smooth(float t) { return t * t * (3 - 2 * t); }

    float m_cell;
    int m_cols;
    std::vector<int> m_ix;
    std::vector<float> m_tx;
};

// Alpha is fixed at 255. Clamping keeps a channel from spilling into its neighbour's bits.
uint32_t Pack(float r, float g, float b) {
    auto ch = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return 0xFF000000u | ch(r) << 16 | ch(g) << 8 | ch(b);
}

}  // namespace

// Measured from the card's width in CardMetrics, not from the raw argument: a width of 100 there
// gives 13 pixels.
int HintGlowMargin(int cardWidth) { return static_cast<int>(std::lround(CardMetrics(cardWidth).w * 0.13f)); }

Platform::ImagePtr SlotOutline(int cardWidth) { return SlotSurface(CardMetrics(cardWidth)).ToImage(); }

Platform::ImagePtr FoundationSlot(int cardWidth, const Glyph& ace) {
    const CardMetrics m(cardWidth);
    Surface s = SlotSurface(m);
    const Vec2 size{static_cast<float>(ace.w), static_cast<float>(ace.h)};
    // The glyph is drawn at its own size from a whole-pixel corner, so DrawGlyph's interpolation
    // copies it without blurring.
    s.DrawGlyph(ace, {std::round((m.w - size.x) / 2), std::round((m.h - size.y) / 2)}, size, Color::Hex(0xFFFFFF, 0.38f));
    return s.ToImage();
}

Platform::ImagePtr HintGlow(int cardWidth, Color color) {
    const CardMetrics card(cardWidth);
    const int margin = HintGlowMargin(cardWidth);
    const int w = card.w + 2 * margin, h = card.h + 2 * margin;
    Surface s(w, h);
    const Vec2 tl{static_cast<float>(margin), static_cast<float>(margin)};
    const Vec2 size{static_cast<float>(card.w), static_cast<float>(card.h)};
    const float inner = card.U(0.05f);
    // Bright at the card's edge, fading to nothing at the picture's edge and a little way inside.
    const Mask glow = RoundedRectField(tl, size, card.radius, static_cast<float>(margin), w, h, [&](float d) {
        // Zero distance is the card's edge, positive is outside. Squaring makes the light drop
        // quickly near the edge: halfway across the margin t is 0.5 and the coverage 0.25.
        const float t = d >= 0 ? 1 - d / margin : 1 + d / inner;
        return std::clamp(t, 0.0f, 1.0f) * std::clamp(t, 0.0f, 1.0f);
    });
    s.Fill(glow, Paint::Solid(color));
    const float ring = std::max(2.0f, card.U(0.022f));
    // The edge line reaches one `ring` outside the card and 0.3 of it inside, so at the minimum of
    // 2 it is 2.6 pixels thick. It is filled after the glow to stay crisp on top.
    Path edge = Path().RoundedRect({tl.x - ring, tl.y - ring}, {size.x + 2 * ring, size.y + 2 * ring}, card.radius + ring);
    edge.Append(Path().RoundedRect({tl.x + ring * 0.3f, tl.y + ring * 0.3f}, {size.x - ring * 0.6f, size.y - ring * 0.6f},
                                   card.radius, true));
    s.Fill(Rasterize(edge, w, h), Paint::Solid(Shade(color, 0.5f)));
    return s.ToImage();
}

Platform::ImagePtr EmptyStock(int cardWidth) {
    const CardMetrics m(cardWidth);
    Surface s(m.w, m.h);
    const Color white = Color::Hex(0xFFFFFF);
    s.Fill(Rasterize(CardRing(m, 0, std::max(2.0f, m.U(0.03f))), m.w, m.h), Paint::Solid(white));
    // A circular arrow, nearly closed, with its head at the end of the sweep.
    const Vec2 c{m.w / 2.0f, m.h / 2.0f};
    const float r = m.U(0.24f), t = m.U(0.075f);
    // Angles grow clockwise because y points down. The sweep starts 0.5 radians past the top and
    // stops 1.1 radians short of a full turn, leaving a gap for the head.
    const float a0 = -PI / 2 + 0.5f, a1 = a0 + 2 * PI - 1.1f;
    Path arrow = Path().ArcBand(c, r - t / 2, r + t / 2, a0, a1);
    const Vec2 tip{c.x + std::cos(a1) * r, c.y + std::sin(a1) * r};
    const Vec2 out{std::cos(a1), std::sin(a1)};
    // `out` turned a quarter turn towards growing angles, so the head points onwards along the
    // sweep. Its base spans 2.5 times the band's thickness.
    const Vec2 along{-out.y, out.x};
    const float head = t * 1.25f;
    arrow.Polygon({tip + out * head, tip + along * (head * 1.5f), tip - out * head});
    s.Fill(Rasterize(arrow, m.w, m.h), Paint::Solid(white));
    return s.ToImage();
}

// The minimum of 2 keeps the softness derived from it above zero, even for tiny cards.
int CardShadowMargin(int cardWidth) { return std::max(2, static_cast<int>(std::lround(CardMetrics(cardWidth).w * 0.08f))); }

Platform::ImagePtr CardShadow(int cardWidth) {
    const CardMetrics card(cardWidth);
    const int margin = CardShadowMargin(cardWidth);
    const int w = card.w + 2 * margin, h = card.h + 2 * margin;
    Surface s(w, h);
    const float soft = margin * 0.45f;
    // The top edge moves down and the height shrinks by the same amount, so the bottom stays level
    // with the card's. With margin 10, `soft` is 4.5 and the shadow begins 2.7 pixels below the
    // card's top.
    s.Fill(SoftRoundedRect({static_cast<float>(margin), margin + soft * 0.6f}, {static_cast<float>(card.w), card.h - soft * 0.6f},
                           card.radius, soft, w, h),
           Paint::Solid(Color::Hex(0x000000, 0.4f)));
    return s.ToImage();
}

void PaintFeltRows(Platform::Image& image, int y0, int y1) {
    const int w = image.Width(), h = image.Height();
    const float cx = w / 2.0f, cy = h * 0.42f;
    // The inverse squared distance from the centre to the farthest corner. In a 1000 by 500
    // picture the centre is (500, 210) and that square is 334100; the factor 1.15 below then
    // reaches the full edge colour at about 539 pixels instead of 578.
    const float reach2 = 1.0f / (std::max(cx, w - cx) * std::max(cx, w - cx) + std::max(cy, h - cy) * std::max(cy, h - cy));
    const Color centre = Color::Hex(0x2F8F52), edge = Color::Hex(0x175A31);
    // About 28 cells across on wide pictures, and never smaller than 16 pixels.
    const Mottle mottle(w, std::max(16.0f, w / 28.0f));
    std::vector<float> noise;
    for (int y = y0; y < y1; ++y) {
        mottle.Row(y, noise);
        uint32_t* row = image.Pixels() + static_cast<size_t>(y) * w;
        const float dy2 = (y - cy) * (y - cy);
        for (int x = 0; x < w; ++x) {
            // Squared distance gives the vignette its soft start in the middle and its dark corners.
            const float t = std::min(1.0f, ((x - cx) * (x - cx) + dy2) * reach2 * 1.15f);
            // Mottling adds up to 0.0175 either way and grain 0.0225, so the brightness stays
            // within 4 percent. One factor for all channels preserves the hue.
            const float light = 1 + (noise[x] - 0.5f) * 0.035f + (Hash(x, y) - 0.5f) * 0.045f;
            row[x] = Pack((centre.r + (edge.r - centre.r) * t) * light, (centre.g + (edge.g - centre.g) * t) * light,
                          (centre.b + (edge.b - centre.b) * t) * light);
        }
    }
}

namespace {

std::shared_ptr<Platform::Image> PaintFelt(int width, int height) {
    auto img = std::make_shared<Platform::Image>(std::max(width, 1), std::max(height, 1));
    constexpr int BAND = 64;
    // Rounded up so that a partial last band is painted too: height 130 makes three bands, the
    // last with two rows.
    const int bands = (img->Height() + BAND - 1) / BAND;
    ParallelFor(bands, [&](int b) { PaintFeltRows(*img, b * BAND, std::min(img->Height(), (b + 1) * BAND)); });
    return img;
}

}  // namespace

Platform::ImagePtr Felt(int width, int height) { return PaintFelt(width, height); }

Platform::ImagePtr ShownFelt(int width, int height) {
    // Rounding up lets the picture, enlarged by FELT_REDUCTION, cover the whole requested area.
    // Grain is made per reduced pixel, so it appears coarser by the same factor.
    auto reduced = [](int side) { return (std::max(side, 1) + FELT_REDUCTION - 1) / FELT_REDUCTION; };
    auto img = PaintFelt(reduced(width), reduced(height));
    img->SetSmooth(true);
    return img;
}

}  // namespace Art
