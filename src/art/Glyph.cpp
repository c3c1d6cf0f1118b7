#include "art/Glyph.h"

#include <algorithm>
#include <cmath>

namespace Art {

Glyph MakeGlyph(Platform::TextRasterizer& text, std::string_view utf8, int pixelHeight, bool bold) {
    const Platform::ImagePtr img = text.Render(utf8, pixelHeight, bold);
    if (!img) return {};
    int minX = img->Width(), minY = img->Height(), maxX = -1, maxY = -1;
    for (int y = 0; y < img->Height(); ++y)
        for (int x = 0; x < img->Width(); ++x) {
            if ((img->At(x, y) >> 24) == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    if (maxX < 0) return {};
    Glyph g{maxX - minX + 1, maxY - minY + 1, {}};
    g.cover.resize(static_cast<size_t>(g.w) * g.h);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) g.cover[static_cast<size_t>(y) * g.w + x] = (img->At(minX + x, minY + y) >> 24) / 255.0f;
    return g;
}

Glyph MakeGlyphOfHeight(Platform::TextRasterizer& text, std::string_view utf8, float inkHeight, bool bold) {
    // DejaVu's capitals and digits are about 0.73 of the font size. The ink may end up a pixel off the
    // wish; drawing it at its own size keeps it crisp, and every font size opened costs start-up time.
    return MakeGlyph(text, utf8, std::max(4, static_cast<int>(std::lround(inkHeight / 0.73f))), bold);
}

}  // namespace Art
