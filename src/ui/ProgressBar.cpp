/*
 * Stacks a track and a fill of the same size under one object, with an optional label below, and
 * hands back the parts that change.
 */
#include "ui/ProgressBar.h"

#include "ui/Layout.h"
#include "ui/UiBuilder.h"

namespace Ui {

ProgressBarParts ProgressBar(Platform::GameObject& parent, const std::string& name, Platform::Vec2 at,
                             Platform::Vec2 size, Platform::ImagePtr track, Platform::ImagePtr fill,
                             const std::string& text, int fontSize) {
    auto& bar = Object(parent, name, at);
    Picture(bar, "track", {}, size, std::move(track)).raycastTarget = false;
    auto& filled = Picture(bar, "fill", {}, size, std::move(fill));
    filled.raycastTarget = false;
    filled.fillAmount = 0;
    Platform::UiText* label = nullptr;
    if (!text.empty()) {
        // With a bar 40 high and a font of 20, the centre is at -42 and the label 26 high, leaving
        // 9 pixels below the bar.
        const float y = -size.y / 2 - fontSize * 1.1f;
        label = &Label(bar, "label", {0, y}, {size.x, fontSize * 1.3f}, text, fontSize, TITLE_INK, true);
    }
    return {&filled, label};
}

}  // namespace Ui
