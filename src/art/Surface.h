// The drawing target of the art code: premultiplied float pixels, so that layers composite cheaply
// and exactly; turned into a straight-alpha Platform::Image once a picture is finished.
#pragma once

#include <vector>

#include "art/Glyph.h"
#include "art/Mask.h"
#include "art/Paint.h"
#include "platform/Image.h"

namespace Art {

struct Premul {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

class Surface {
public:
    Surface(int width, int height);

    int Width() const { return m_w; }
    int Height() const { return m_h; }

    // Paints the covered pixels with `paint` over what is there (source-over).
    void Fill(const Mask& mask, const Paint& paint, float opacity = 1);
    // The same with a colour computed per pixel centre: colorAt(float x, float y) -> Color.
    template <class ColorAt>
    void FillWith(const Mask& mask, ColorAt&& colorAt, float opacity = 1);
    // A text glyph tinted and stretched into the box at `topLeft` of `size` pixels.
    void DrawGlyph(const Glyph& glyph, Vec2 topLeft, Vec2 size, Color tint);
    // Clears the covered pixels (destination-out), for gaps between touching shapes.
    void Erase(const Mask& mask);
    // Another surface composited with its top-left corner at (dx, dy).
    void Draw(const Surface& src, int dx, int dy, float opacity = 1);

    Platform::ImagePtr ToImage() const;
    // Writes rows [y0, y1) into `image` (same size), for pictures filled by several threads.
    void WriteRows(Platform::Image& image, int y0, int y1) const;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * m_w + x; }
    void Blend(size_t i, Color c, float alpha) {
        Premul& d = m_px[i];
        const float a = c.a * alpha;
        const float k = 1 - a;
        d.r = c.r * a + d.r * k;
        d.g = c.g * a + d.g * k;
        d.b = c.b * a + d.b * k;
        d.a = a + d.a * k;
    }

    int m_w;
    int m_h;
    std::vector<Premul> m_px;
};

template <class ColorAt>
void Surface::FillWith(const Mask& mask, ColorAt&& colorAt, float opacity) {
    const int xs = std::max(0, mask.x0), xe = std::min(m_w, mask.x0 + mask.w);
    const int ys = std::max(0, mask.y0), ye = std::min(m_h, mask.y0 + mask.h);
    for (int y = ys; y < ye; ++y) {
        const float* row = mask.cover.data() + static_cast<size_t>(y - mask.y0) * mask.w;
        for (int x = xs; x < xe; ++x) {
            const float c = row[x - mask.x0];
            if (c <= 0) continue;
            Blend(Index(x, y), colorAt(x + 0.5f, y + 0.5f), c * opacity);
        }
    }
}

}  // namespace Art
