// One hint: the cards to move (bottom first), every pile they may go to and where they would land.
#pragma once

#include <vector>

#include "platform/Math.h"

struct Hint {
    int Index = 0;   // list index of the first card in its column (0 for the waste hint)
    int Collum = 0;  // source column 0-6 (0 for the waste hint)
    std::vector<int> ListDes;               // foundations 7-10 ascending, then columns 0-6 ascending
    std::vector<Platform::Vec3> ListPos;    // landing point (x, y, depth) per entry of ListDes
    std::vector<int> ListCard;
};
