// A UI picture (or a plain colour block when no picture is set), with a horizontal fill amount.
#pragma once

#include "platform/Image.h"
#include "platform/UiElement.h"

namespace Platform {

class UiImage : public UiElement {
public:
    ImagePtr sprite;
    Color color;
    float fillAmount = 1;  // 0..1, the part shown from the left
};

}  // namespace Platform
