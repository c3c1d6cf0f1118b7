// Fills or shuffles a deck of card codes; constructing one performs the chosen operation.
#pragma once

#include <span>

#include "engine/GameData.h"

class CardControl {
public:
    CardControl(std::span<int> cards, GameData::eCardControl control);

    // cards[i] = i.
    static void InitCardValue(std::span<int> cards);
    // Every position i exchanges with a later one; the last position only takes part in the final step.
    static void ShufferCards(std::span<int> cards);
    static void Swap(int& a, int& b);
};
