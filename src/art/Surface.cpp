/*
 * Composites masks, glyphs and other surfaces into premultiplied float pixels, then packs them as
 * 8-bit ARGB. A surface starts fully transparent, and each drawing call clips to its bounds and
 * lands over the earlier ones, so call order is layer order. Colour is divided by alpha only in
 * the final conversion, which leaves the surface itself unchanged.
 */
#include "art/Surface.h"

#include <algorithm>
#include <cmath>

namespace Art {

namespace {

uint32_t Channel(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Undoes the premultiplication. Alpha that would round to level 0 returns early, which also keeps
// the division away from zero. Example: r 0.25 at alpha 0.5 becomes 0.5, and both pack as 128.
uint32_t ToArgb(Premul p) {
    if (p.a <= 0.5f / 255.0f) return 0;
    const float inv = 1.0f / p.a;
    return Channel(p.a) << 24 | Channel(p.r * inv) << 16 | Channel(p.g * inv) << 8 | Channel(p.b * inv);
}

}  // namespace

// The pixel count uses the clamped members, so a negative side gives an empty surface.
Surface::Surface(int width, int height)
    : m_w(std::max(width, 0)), m_h(std::max(height, 0)), m_px(static_cast<size_t>(m_w) * m_h) {}

void Surface::Fill(const Mask& mask, const Paint& paint, float opacity) {
    if (paint.kind == Paint::Kind::Solid) {
        const Color c = paint.from;
        FillWith(mask, [c](float, float) { return c; }, opacity);
        return;
    }
    FillWith(mask, [&paint](float x, float y) { return paint.At(x, y); }, opacity);
}

void Surface::DrawGlyph(const Glyph& glyph, Vec2 topLeft, Vec2 size, Color tint) {
    if (glyph.Empty() || size.x <= 0 || size.y <= 0) return;
    // Glyph pixels per surface pixel, for mapping each target pixel back into the glyph.
    const float sx = glyph.w / size.x, sy = glyph.h / size.y;
    const int xs = std::max(0, static_cast<int>(std::floor(topLeft.x)));
    const int ys = std::max(0, static_cast<int>(std::floor(topLeft.y)));
    const int xe = std::min(m_w, static_cast<int>(std::ceil(topLeft.x + size.x)));
    const int ye = std::min(m_h, static_cast<int>(std::ceil(topLeft.y + size.y)));
    // Neighbours beyond the glyph count as no coverage, so its border fades out.
    auto sample = [&glyph](int x, int y) {
        return (x < 0 || y < 0 || x >= glyph.w || y >= glyph.h) ? 0.0f : glyph.At(x, y);
    };
    for (int y = ys; y < ye; ++y) {
        // Pixel centres are matched to pixel centres. At unscaled size with top 10, row 12 gives
        // 2.5 - 0.5 = 2 exactly, so nothing is blurred.
        const float v = (y + 0.5f - topLeft.y) * sy - 0.5f;
        const int v0 = static_cast<int>(std::floor(v));
        const float fv = v - v0;
        for (int x = xs; x < xe; ++x) {
            const float u = (x + 0.5f - topLeft.x) * sx - 0.5f;
            const int u0 = static_cast<int>(std::floor(u));
            const float fu = u - u0;
            const float top = sample(u0, v0) * (1 - fu) + sample(u0 + 1, v0) * fu;
            const float bottom = sample(u0, v0 + 1) * (1 - fu) + sample(u0 + 1, v0 + 1) * fu;
            const float c = top * (1 - fv) + bottom * fv;
            if (c > 0) Blend(Index(x, y), tint, c);
        }
    }
}

void Surface::Erase(const Mask& mask) {
    const int xs = std::max(0, mask.x0), xe = std::min(m_w, mask.x0 + mask.w);
    const int ys = std::max(0, mask.y0), ye = std::min(m_h, mask.y0 + mask.h);
    for (int y = ys; y < ye; ++y)
        for (int x = xs; x < xe; ++x) {
            // All four components shrink together, which keeps the pixel premultiplied: coverage
            // 0.25 leaves three quarters of it.
            const float k = 1 - mask.At(x - mask.x0, y - mask.y0);
            Premul& d = m_px[Index(x, y)];
            d = {d.r * k, d.g * k, d.b * k, d.a * k};
        }
}

void Surface::Draw(const Surface& src, int dx, int dy, float opacity) {
    const int xs = std::max(0, dx), xe = std::min(m_w, dx + src.m_w);
    const int ys = std::max(0, dy), ye = std::min(m_h, dy + src.m_h);
    for (int y = ys; y < ye; ++y)
        for (int x = xs; x < xe; ++x) {
            const Premul s = src.m_px[src.Index(x - dx, y - dy)];
            Premul& d = m_px[Index(x, y)];
            // The source is already premultiplied, so opacity scales its colour and alpha alike.
            // Alpha 0.5 at opacity 0.5 keeps 0.75 of the destination.
            const float k = 1 - s.a * opacity;
            d.r = s.r * opacity + d.r * k;
            d.g = s.g * opacity + d.g * k;
            d.b = s.b * opacity + d.b * k;
            d.a = s.a * opacity + d.a * k;
        }
}

Platform::ImagePtr Surface::ToImage() const {
    auto img = std::make_shared<Platform::Image>(m_w, m_h);
    WriteRows(*img, 0, m_h);
    return img;
}

// Rows are contiguous in both buffers, so one index serves for both. Calls with separate row
// ranges write separate pixels.
void Surface::WriteRows(Platform::Image& image, int y0, int y1) const {
    uint32_t* out = image.Pixels();
    for (size_t i = Index(0, y0), end = Index(0, y1); i < end; ++i) out[i] = ToArgb(m_px[i]);
}

}  // namespace Art
