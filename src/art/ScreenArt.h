// The pictures of the screens around the table: level tiles and their stars and locks, page markers,
// result stars and the best-times plate, the sound switch, card-back frames, loading bars and a ribbon.
// Every picture is drawn at the pixel size asked; the spots where the screens put text and stars come
// with it, as offsets in pixels from the picture's centre with y up, as the UI places children.
#pragma once

#include <array>

#include "platform/Image.h"
#include "platform/Math.h"

namespace Art {

// Laid over the whole screen behind every popup and dialog.
inline constexpr Platform::Color POPUP_BACKDROP = Platform::Color::Hex(0x000000, 0.6f);

// A glossy blue tile `size` pixels square with a raised lip, a plain upper middle for the level number
// and three faint star places along its lower part.
Platform::ImagePtr LevelTile(int size);
struct LevelTileSpots {
    Platform::Vec2 number;               // centre of the number
    float numberHeight;                  // the digits' height that fills the plain middle
    std::array<Platform::Vec2, 3> stars; // centres of the star places, left to right
    int starSize;                        // side of the star pictures laid on them
};
LevelTileSpots LevelTileLayout(int size);
// Lies over a locked tile of the same size: the tile darkened to a translucent grey, with a padlock.
Platform::ImagePtr LevelLock(int size);

// The mini map's marker of the open page (a bright, glowing dot) or of another page (a faint dot),
// `size` pixels square.
Platform::ImagePtr PageDot(int size, bool active);

// A large star of the result popup, `size` pixels square: gold in a soft glow, or an empty slate star.
Platform::ImagePtr ResultStar(int size, bool filled);

// The classic result's table of best times: a recessed plate with three rows, each led by a gold,
// silver or bronze medal.
Platform::ImagePtr BestTimesPlate(int width, int height);
struct BestTimesSpots {
    std::array<float, 3> rowY;  // centre height of each row
    float rowHeight;
    float medalX;               // centre of the medals
    float textLeft;             // where a row's text may begin
};
BestTimesSpots BestTimesLayout(int width, int height);

// The settings' sound switch: a green pill with its knob on the right and a speaker, or a grey one
// with the knob on the left and a muted speaker.
Platform::ImagePtr SoundSwitch(int width, int height, bool on);

// The pictures that lie around a card back of `cardWidth` (its height is CARD_ASPECT times that): both
// are the card's size plus CardFrameMargin on every side, centred on the card.
int CardFrameMargin(int cardWidth);
// A gold frame with a dark bed, for the settings' preview of the chosen back.
Platform::ImagePtr CardBackFrame(int cardWidth);
// The mark of the chosen back on the picker: a glowing gold ring and a green tick in a badge.
Platform::ImagePtr CardBackSelection(int cardWidth);

// A loading bar: a dark glassy track, and the fill that lies exactly over it (same size), shown from the
// left by the bar's fill amount.
Platform::ImagePtr LoadingTrack(int width, int height);
Platform::ImagePtr LoadingFill(int width, int height);

// A red banner with folded tails for the title of the result popup; the text goes on its middle band,
// which is RibbonBand(height) pixels tall and sits higher than the centre by RibbonRise(height).
Platform::ImagePtr Ribbon(int width, int height);
float RibbonBand(int height);
float RibbonRise(int height);

}  // namespace Art
