// Turns text into a picture; the backend provides it (a TrueType font), tests may fake it.
#pragma once

#include <string_view>

#include "platform/Image.h"

namespace Platform {

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // White anti-aliased text on a transparent background, `pixelHeight` tall lines.
    // Returns an empty pointer for empty text.
    virtual ImagePtr Render(std::string_view utf8, int pixelHeight, bool bold) = 0;
};

}  // namespace Platform
