// A loading bar: a track, the fill over it shown from the left, and a label under it.
#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"

namespace Ui {

struct ProgressBarParts {
    Platform::UiImage* fill;
    Platform::UiText* label;
};

// `size` and `fontSize` in pixels; the fill starts empty. No label when `text` is empty.
ProgressBarParts ProgressBar(Platform::GameObject& parent, const std::string& name, Platform::Vec2 at,
                             Platform::Vec2 size, Platform::ImagePtr track, Platform::ImagePtr fill,
                             const std::string& text, int fontSize);

}  // namespace Ui
