// Card codes (rank * 4 + suit, -1 for none), pile indices and the array types of the model's piles:
// the one vocabulary in which every part of the game speaks about cards and piles.
//
// Glossary of the names the game keeps:
//   code       0..51: rank = code / 4 (0 Ace .. 12 King), suit = code % 4, colour = suit / 2; -1 no card.
//   Collum     a pile index: 0..6 the tableau columns, 7..10 the foundations, 11 the stock and waste in
//              the undo records of draws and turn-overs, 12 the pile carried by every stock or waste card.
//   CardFlip   per column, how many cards at its bottom lie face down.
//   DrawCard   the stock and the waste on screen (the stock pile of 24 cards, the fan of drawn ones).
//   Rectange   the hit rectangles of the piles, in which a dropped card looks for its destination.
//   CHIABAI    the deal animation ("deal the cards"); Chiabaixong is its end ("dealing done").
//   Result     several lists named so: the cards that follow the finger in a drag (Table::GetResult),
//              the stock's cards still to draw (GetListCardResult), and the destination piles that a
//              touched run may go to (Compute::m_Result).
#pragma once

#include <array>
#include <vector>

#include "engine/GameData.h"
#include "platform/Math.h"

struct CardCode {
    static constexpr int NONE = -1;

    static constexpr int Rank(int code) { return code / 4; }    // 0 = Ace ... 12 = King
    static constexpr int Suit(int code) { return code % 4; }
    static constexpr int Colour(int code) { return Suit(code) / 2; }
    static constexpr bool IsAce(int code) { return code / 4 == 0; }
    static constexpr bool IsKing(int code) { return (code & ~3) == 48; }
    // a is exactly one rank above b.
    static constexpr bool IsOneRankAbove(int a, int b) { return a / 4 - b / 4 == 1; }
    static constexpr bool SameSuit(int a, int b) { return a % 4 == b % 4; }
    static constexpr bool OppositeColour(int a, int b) { return Colour(a) != Colour(b); }
};

struct Pile {
    static constexpr int FIRST_FOUNDATION = GameData::NUMBER_COLLUM;  // 7..10 are the foundations
    static constexpr int STOCK = GameData::TOTAL_COLLUM;              // 11: stock and waste in undo records
    static constexpr int WASTE = GameData::TOTAL_COLLUM + 1;          // 12: carried by stock and waste cards

    static constexpr bool IsTableau(int collum) { return collum >= 0 && collum < GameData::NUMBER_COLLUM; }
    static constexpr bool IsFoundation(int collum) {
        return collum >= FIRST_FOUNDATION && collum < GameData::TOTAL_COLLUM;
    }
};

// Card codes of every pile (0-6 columns, 7-10 foundations), index 0 at the bottom.
using PileLists = std::array<std::vector<int>, GameData::TOTAL_COLLUM>;
// The top card of every pile; an empty pile keeps its last value.
using TopCards = std::array<int, GameData::TOTAL_COLLUM>;
// Face-down cards at the bottom of each tableau column.
using FlipCounts = std::array<int, GameData::NUMBER_COLLUM>;
// Base position of every pile in world units.
using PilePositions = std::array<Platform::Vec2, GameData::TOTAL_COLLUM>;
