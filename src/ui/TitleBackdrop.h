// The backdrop of the front screens (start-up, loading, home, main menu): the felt over the whole
// screen, or a plain green while there is none, and the game title near the top.
#pragma once

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "ui/Layout.h"

namespace Ui {

inline constexpr Platform::Color FELT_GREEN = Platform::Color::Hex(0x0E5A34);
inline constexpr float TITLE_WIDTH = 640;  // design pixels; the picture is half as tall

// Returns the height of the title's lower edge (pixels from the parent's centre, y up).
float TitleBackdrop(Platform::GameObject& parent, const Layout& l, Platform::ImagePtr felt,
                    Platform::ImagePtr title);

}  // namespace Ui
