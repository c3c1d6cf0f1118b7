// The room the advertising banner takes at the bottom of the screen, so that screens can keep it free.
#pragma once

namespace Ui {

inline constexpr float BANNER_HEIGHT = 100;  // design pixels

}  // namespace Ui
