// Filling and shuffling of the deck.
#include "engine/CardControl.h"

#include <numeric>

#include "platform/Runtime.h"

CardControl::CardControl(std::span<int> cards, GameData::eCardControl control) {
    if (control == GameData::eCardControl::Init)
        InitCardValue(cards);
    else
        ShufferCards(cards);
}

void CardControl::InitCardValue(std::span<int> cards) { std::iota(cards.begin(), cards.end(), 0); }

void CardControl::ShufferCards(std::span<int> cards) {
    const int last = static_cast<int>(cards.size()) - 1;
    // The upper bound is exclusive and stops at `last`: the final step (i = last - 1) gets the empty
    // range last..last, for which the generator answers `last`.
    for (int i = 0; i < last; ++i) {
        const int j = Platform::RandomRange(i + 1, last);
        Swap(cards[i], cards[j]);
    }
}

void CardControl::Swap(int& a, int& b) { std::swap(a, b); }
