// A text picture reduced to its coverage and trimmed to the ink, so that letters can be placed and
// tinted exactly; made on the thread that owns the text rasterizer, drawn from any thread.
#pragma once

#include <string_view>
#include <vector>

#include "platform/TextRasterizer.h"

namespace Art {

struct Glyph {
    int w = 0;
    int h = 0;
    std::vector<float> cover;

    float At(int x, int y) const { return cover[static_cast<size_t>(y) * w + x]; }
    bool Empty() const { return w == 0 || h == 0; }
};

// Renders `text` and crops it to the pixels that carry ink.
Glyph MakeGlyph(Platform::TextRasterizer& text, std::string_view utf8, int pixelHeight, bool bold);

// Renders `text` so that its ink is about `inkHeight` pixels tall (cap height for capitals and digits).
Glyph MakeGlyphOfHeight(Platform::TextRasterizer& text, std::string_view utf8, float inkHeight, bool bold);

}  // namespace Art
