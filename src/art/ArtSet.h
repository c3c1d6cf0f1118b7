// The whole art of the game for one screen, made in one pass over all cores at start-up.
#pragma once

#include <vector>

#include "art/CardArt.h"
#include "art/UiArt.h"

namespace Art {

// Pixel sizes of the pieces for a screen; the card is 1/8 of the screen width (100 px at 800).
struct ArtSizes {
    int cardWidth = 100;
    int iconSize = 72;
    int buttonWidth = 240;
    int buttonHeight = 84;
    int popupWidth = 680;
    int popupHeight = 560;
    int popupHeader = 96;

    static ArtSizes ForScreen(int screenWidth);
};

struct ArtSet {
    CardSet cards;
    Platform::ImagePtr felt;                   // feltScale times the screen size
    std::vector<Platform::ImagePtr> icons;     // ICON_COUNT, indexed by Icon
    std::vector<Platform::ImagePtr> buttons;   // BUTTON_STYLE_COUNT, indexed by ButtonStyle
    Platform::ImagePtr popup;
};

// `feltScale` makes the felt larger than the screen, for a background that must overhang it.
ArtSet BuildArtSet(Platform::TextRasterizer& text, int screenWidth, int screenHeight, float feltScale = 1);

}  // namespace Art
