// The deck-order steps the table runs before each deal: the triangular column starts, the sorting of
// the face-down blocks of columns 5 and 6 and the lifting of low bottom cards of columns 2 to 4.
#pragma once

#include <span>

struct Deck {
    // 0 + 1 + ... + number: where column `number` starts in the deck (28 for 7, the stock).
    static int SumNumber(int number);
    // Face-down block of the column in descending code order, so low ranks lie near the face-up card.
    static void ShufferCollum(std::span<int> cards, int collum);
    // An Ace or Two at the bottom of the column swaps with a card higher up.
    static void CheckCollum(std::span<int> cards, int collum);
    // The whole preparation in its fixed order: shuffle, sort columns 5 and 6, lift columns 2, 3, 4.
    static void Prepare(std::span<int> cards);
};
