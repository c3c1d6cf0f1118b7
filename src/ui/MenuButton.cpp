#include "ui/MenuButton.h"

#include <cmath>

namespace Ui {

ButtonParts MenuButton(Platform::GameObject& parent, const std::string& controlName, Platform::Vec2 at,
                       Platform::Vec2 size, Art::ButtonStyle style, Platform::ImagePtr icon,
                       const std::string& caption, int fontSize) {
    // A stretched small face would squash its rounded ends; this one is drawn to fit, and held sliced.
    const int w = static_cast<int>(std::lround(size.x)), h = static_cast<int>(std::lround(size.y));
    auto parts = Button(parent, controlName, at, size, Art::Slice(*Art::ButtonBackground(w, h, style)), nullptr, "", 0);
    auto& o = parts.button->gameObject();
    // The face sits a little higher than the picture's centre: its lip is below it.
    const float faceY = size.y * 0.03f;
    const float side = size.y * 0.58f;
    const float iconX = -size.x / 2 + size.y * 0.55f;
    if (icon) Picture(o, "icon", {iconX, faceY}, {side, side}, std::move(icon)).raycastTarget = false;
    // The caption is centred in the room right of the icon.
    const float left = iconX + side / 2;
    const float right = size.x / 2 - size.y * 0.3f;
    parts.caption = &Label(o, "caption", {(left + right) / 2, faceY}, {right - left, fontSize * 1.3f}, caption,
                           fontSize, {}, true);
    return parts;
}

}  // namespace Ui
