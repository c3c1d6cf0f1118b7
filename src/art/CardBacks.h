// The card backs the player can choose from, each a white-bordered card with its own colour and
// pattern and a medallion in the middle.
#pragma once

#include <string_view>

#include "platform/Image.h"

namespace Art {

inline constexpr int CARD_BACK_COUNT = 6;

// "Blue Lattice", "Red Diamonds", "Green Chevrons", "Purple Waves", "Teal Dots", "Amber Sunburst";
// an index outside 0..CARD_BACK_COUNT-1 gives "".
std::string_view CardBackName(int index);

// Back number `index` (clamped into range) for a card `cardWidth` pixels wide.
Platform::ImagePtr CardBack(int index, int cardWidth);

}  // namespace Art
