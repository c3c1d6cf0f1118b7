/*
 * Places one label for each line that has text, stepping down by the line height.
 */
#include "ui/TextLines.h"

#include "ui/UiBuilder.h"

namespace Ui {

float TextLines(Platform::GameObject& parent, const std::string& name, float top, float width,
                const std::vector<TextLine>& lines, const TextStyle& style) {
    auto& block = Object(parent, name, {0, 0});
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        // A blank line makes no label but keeps its index: at a line height of 30, text after one
        // blank line sits 60 below the first, and the block returns 90.
        if (line.text.empty()) continue;
        const float y = top - style.lineHeight * static_cast<float>(i);
        Label(block, "line" + std::to_string(i), {0, y}, {width, style.lineHeight}, line.text, style.fontSize,
              line.heading ? style.headingInk : style.ink, line.heading, Platform::TextAlign::Left);
    }
    return style.lineHeight * static_cast<float>(lines.size());
}

}  // namespace Ui
