// The pictures of the screens: button backgrounds, icons and popup panels, drawn at the pixel size
// the layout asks for.
#pragma once

#include "platform/Image.h"

namespace Art {

enum class Icon {
    NewGame,
    Hint,
    Undo,
    Settings,
    Back,
    Tutorial,
    SoundOn,
    SoundOff,
    StarFilled,
    StarEmpty,
    Lock,
    Checked,
    Unchecked,
    Arcade,      // a trophy
    Classic,     // a fan of three cards
    Rate,        // a star with a heart
    Like,        // a heart
    Home,
    Play,        // a triangle
    Close,       // a cross
    Next,        // an arrow to the right, the twin of Back
    Retry,       // a circular arrow
    CardBacks,   // two stacked card backs
    ArrowLeft,   // the level map's page chevrons
    ArrowRight,
};
inline constexpr int ICON_COUNT = 25;

enum class ButtonStyle { Green, Blue, Orange, Red, Grey };
inline constexpr int BUTTON_STYLE_COUNT = 5;

// A square icon `size` pixels wide. Most icons are white with a soft shadow so that a UI tint can
// colour them; the stars and the checked box carry their own colours.
Platform::ImagePtr IconImage(Icon icon, int size);

// A raised, glossy rounded button of width x height pixels; the face keeps a small margin for its
// drop shadow (ButtonFaceInset).
Platform::ImagePtr ButtonBackground(int width, int height, ButtonStyle style);
// The margin in pixels between a button picture's edge and its face, on the left, right and top.
int ButtonFaceInset(int height);

// A cream popup panel with a gold edge and a soft shadow; headerHeight > 0 adds a blue title band.
Platform::ImagePtr PopupPanel(int width, int height, int headerHeight = 0);
// Paints rows [y0, y1) of a popup panel picture, so that several threads can share one.
void PaintPopupRows(Platform::Image& image, int headerHeight, int y0, int y1);
inline constexpr int POPUP_BAND = 64;  // rows per job when a panel is painted in parallel

}  // namespace Art
