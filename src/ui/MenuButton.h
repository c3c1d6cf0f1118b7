// A large menu button: a glossy face made at the button's own size, the icon at its left and the
// caption beside it.
#pragma once

#include <string>

#include "art/UiArt.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "ui/UiBuilder.h"

namespace Ui {

// The size of a menu button and of its caption in design pixels.
inline constexpr Platform::Vec2 MENU_BUTTON{540, 118};
inline constexpr float MENU_FONT = 46;

// `size` and `fontSize` in pixels.
ButtonParts MenuButton(Platform::GameObject& parent, const std::string& controlName, Platform::Vec2 at,
                       Platform::Vec2 size, Art::ButtonStyle style, Platform::ImagePtr icon,
                       const std::string& caption, int fontSize);

}  // namespace Ui
