// The pictures the table is built from: the scene builder makes them and hands them to the table
// before the first game.
#pragma once

#include <array>
#include <vector>

#include "engine/GameData.h"
#include "platform/Image.h"

struct TableArt {
    std::array<Platform::ImagePtr, GameData::NUMBER_CARD> faces;  // by card code
    std::vector<Platform::ImagePtr> backs;                        // by card-back number
    int backIndex = 0;                                            // the back of the first deal
    Platform::ImagePtr slot;            // an empty column
    Platform::ImagePtr foundationSlot;  // an empty foundation (the slot when not set)
    Platform::ImagePtr hintGlow;    // drawn around a hinted card
    Platform::ImagePtr stockGlow;   // drawn around the stock when it is the suggestion
    Platform::ImagePtr emptyStock;  // the stock image once the stock has run out
};
