// The whole art of the game for one screen, made in one pass over all cores at start-up.
#pragma once

#include <memory>
#include <vector>

#include "art/CardArt.h"
#include "art/Glyph.h"
#include "art/LateFaces.h"
#include "art/SlicedImage.h"
#include "art/UiArt.h"

namespace Art {

// Pixel sizes of the pieces for a screen: design pixels of an 800-pixel-wide screen, scaled to the
// real width (the card is 1/8 of the screen width, 100 px at 800).
struct ArtSizes {
    int cardWidth = 100;
    int iconSize = 72;
    int buttonWidth = 240;
    int buttonHeight = 84;
    int popupWidth = 680;
    int popupHeight = 560;
    int popupHeader = 96;
    int dialogWidth = 600;      // exit and rate dialogs
    int dialogHeight = 420;
    int dialogHeader = 90;
    int resultWidth = 700;      // the result popup
    int resultHeight = 900;
    int ribbonWidth = 640;      // the result popup's title banner
    int ribbonHeight = 120;
    int titleWidth = 640;       // the game title; its height is TitleHeight(titleWidth)
    int levelTile = 130;        // a level button, square
    int pageDot = 30;
    int resultStar = 150;
    int bestTimesWidth = 520;
    int bestTimesHeight = 300;
    int soundSwitchWidth = 150;
    int soundSwitchHeight = 72;
    int previewCardWidth = 150; // the backs of the picker and the settings' preview
    int splashBarWidth = 560;   // the start-up scene's bar
    int splashBarHeight = 48;
    int loadingBarWidth = 420;  // the main scene's one-second bar
    int loadingBarHeight = 32;
    int tutorialWidth = 720;    // the tutorial's card
    int tutorialHeight = 1080;
    int tutorialHeader = 96;

    static ArtSizes ForScreen(int screenWidth);
};

// The pictures of the screens around the table (see ScreenArt.h and TitleArt.h for what each is).
struct ScreenSet {
    Platform::ImagePtr title;
    Platform::ImagePtr levelTile;
    Platform::ImagePtr levelLock;
    Platform::ImagePtr levelStarFilled;   // LevelTileLayout(levelTile).starSize square
    Platform::ImagePtr levelStarEmpty;
    Platform::ImagePtr pageDotActive;
    Platform::ImagePtr pageDotInactive;
    Platform::ImagePtr resultStarFilled;
    Platform::ImagePtr resultStarEmpty;
    SlicedImage bestTimes;
    Platform::ImagePtr soundOn;
    Platform::ImagePtr soundOff;
    std::vector<Platform::ImagePtr> backs;  // CARD_BACK_COUNT at previewCardWidth, by card-back number
    SlicedImage backFrame;                  // previewCardWidth plus CardFrameMargin on every side
    SlicedImage backSelection;              // the same size
    Platform::ImagePtr splashTrack;
    Platform::ImagePtr splashFill;
    Platform::ImagePtr loadingTrack;
    Platform::ImagePtr loadingFill;
    BandedImage dialog;                     // PopupPanel with a title band, shown at its own size
    BandedImage resultPopup;                // PopupPanel without a band; the ribbon lies over its top edge
    SlicedImage ribbon;
    BandedImage tutorial;                   // PopupPanel with a title band, shown at its own size
};

struct ArtSet {
    CardSet cards;
    Platform::ImagePtr felt;                   // a smooth picture, smaller than it is shown
    Platform::Vec2 feltSize;                   // the felt's shown size: feltScale times the screen size
    std::vector<Platform::ImagePtr> icons;     // ICON_COUNT, indexed by Icon
    std::vector<SlicedImage> buttons;          // BUTTON_STYLE_COUNT, indexed by ButtonStyle
    SlicedImage popup;                         // stretched to each panel's size, so only sliced
    ScreenSet screens;
    std::shared_ptr<LateFaces> lateFaces;      // what paints the faces when they were left blank
};

// The screens' pictures alone, on all cores; BuildArtSet makes the same among its other jobs.
ScreenSet BuildScreenSet(Platform::TextRasterizer& text, int screenWidth);

// The art of one screen in two steps: the letters the cards and the title need are rendered when it
// is made, on the thread that owns the text rasterizer; Paint then draws everything else, on any
// thread, over all cores. `feltScale` makes the felt larger than the screen, for a background that
// must overhang it.
class ArtPainter {
public:
    ArtPainter(Platform::TextRasterizer& text, int screenWidth, int screenHeight, float feltScale = 1);
    // With `facesLater`, the card faces are left blank for ArtSet::lateFaces to paint.
    ArtSet Paint(bool facesLater = false) const;

private:
    ArtSizes m_sizes;
    int m_feltWidth;
    int m_feltHeight;
    std::shared_ptr<const CardArt> m_cards;
    Glyph m_titleWord;
};

// Both steps at once.
ArtSet BuildArtSet(Platform::TextRasterizer& text, int screenWidth, int screenHeight, float feltScale = 1);

}  // namespace Art
