// Deck-order corrections applied to a shuffled deck before it is dealt.
#include "engine/Deck.h"

#include <algorithm>

#include "engine/CardControl.h"
#include "engine/GameData.h"
#include "platform/Runtime.h"

namespace {
// Codes below 8 are the Aces and the Twos.
constexpr int LOW_CARD_LIMIT = 8;
}  // namespace

int Deck::SumNumber(int number) {
    // A negative count starts no column; stopping there also keeps the recursion finite.
    if (number <= 0) return 0;
    if (number == 1) return 1;
    return SumNumber(number - 1) + number;
}

void Deck::ShufferCollum(std::span<int> cards, int collum) {
    const auto first = cards.begin() + SumNumber(collum);
    const auto last = first + collum;
    std::sort(first, last);
    std::reverse(first, last);
}

void Deck::CheckCollum(std::span<int> cards, int collum) {
    const int s = SumNumber(collum);
    if (cards[s] >= LOW_CARD_LIMIT) return;
    // For column 2 the range 5..4 is inverted; our generator answers its lower bound, so the bottom
    // card changes place with the face-up card at position 5.
    const int r = Platform::RandomRange(s + 2, s + collum - 1);
    CardControl::Swap(cards[s], cards[r]);
}

void Deck::Prepare(std::span<int> cards) {
    CardControl::ShufferCards(cards);
    ShufferCollum(cards, 5);
    ShufferCollum(cards, 6);
    CheckCollum(cards, 2);
    CheckCollum(cards, 3);
    CheckCollum(cards, 4);
}
