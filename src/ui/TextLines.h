// A block of text laid out line by line (labels hold one line each), left-aligned, headings in bold.
#pragma once

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace Ui {

struct TextLine {
    std::string text;  // empty: a blank line
    bool heading = false;
};

struct TextStyle {
    int fontSize;
    float lineHeight;  // pixels from one line to the next
    Platform::Color ink;
    Platform::Color headingInk;
};

// Lines under `parent`, the first one's centre at `top` height, across `width` pixels centred on x.
// Returns the height the block takes.
float TextLines(Platform::GameObject& parent, const std::string& name, float top, float width,
                const std::vector<TextLine>& lines, const TextStyle& style);

}  // namespace Ui
