// A Klondike position as the solver sees it, with every card known: seven columns with their
// face-down counts, four foundations by suit, and the stock and waste as one talon in draw order.
#pragma once

#include <array>
#include <cstdint>

namespace Solver {

// One move of the search. A talon move names the waste size p at which its card is the waste's top
// card (the card talon[p - 1]); the presses that bring it up are added when the moves are written out.
struct Move {
    enum Kind : uint8_t { ColumnToFoundation, ColumnToColumn, TalonToFoundation, TalonToColumn, FoundationToColumn };
    Kind kind;
    uint8_t from;   // column, waste size p, or suit
    uint8_t index;  // ColumnToColumn: list index of the run's first card
    uint8_t to;     // column
};

struct Position {
    static constexpr int COLUMNS = 7;
    static constexpr int SUITS = 4;
    static constexpr int RANKS = 13;
    static constexpr int MAX_DOWN = 7;  // face-down cards a column may hold
    static constexpr int MAX_COLUMN = MAX_DOWN + RANKS;
    static constexpr int MAX_TALON = 24;
    static constexpr int NO_SLOT = -1;

    std::array<std::array<int8_t, MAX_COLUMN>, COLUMNS> cards{};  // bottom first
    std::array<uint8_t, COLUMNS> count{};
    std::array<uint8_t, COLUMNS> down{};  // face-down cards at the bottom; the top card is always face up
    std::array<uint8_t, SUITS> foundation{};  // cards on each suit's foundation
    // The game's pile (7-10) that holds each suit's foundation; only a label for the moves written out.
    std::array<int8_t, SUITS> slot{NO_SLOT, NO_SLOT, NO_SLOT, NO_SLOT};
    std::array<int8_t, MAX_TALON> talon{};  // waste oldest first, then the stock from its top down
    uint8_t talonCount = 0;
    uint8_t waste = 0;  // talon[0, waste) is the waste

    // A card is rank * 4 + suit, from 0 to 51; worked out unsigned, which the search's hottest tests
    // run on, these take a shift and a mask.
    static constexpr int Rank(int card) { return static_cast<int>(static_cast<unsigned>(card) / SUITS); }
    static constexpr int Suit(int card) { return static_cast<int>(static_cast<unsigned>(card) % SUITS); }
    // The first of the two cards `card` may lie on (one rank higher, the other colour; the second is
    // the next card), and the first of the two that may lie on it (one rank lower).
    static constexpr int FirstHost(int card) { return (Rank(card) + 1) * SUITS + (Suit(card) < 2 ? 2 : 0); }
    static constexpr int FirstCoverer(int card) { return (Rank(card) - 1) * SUITS + (Suit(card) < 2 ? 2 : 0); }

    int Top(int column) const { return cards[column][count[column] - 1]; }
    bool Empty(int column) const { return count[column] == 0; }
    // The card of `suit` that goes next onto its foundation fits: rank equals the foundation's count.
    bool FitsFoundation(int card) const { return foundation[Suit(card)] == Rank(card); }
    // `card` may lie on the top card of `column` (a King only on an empty column).
    bool FitsColumn(int card, int column) const {
        if (Empty(column)) return Rank(card) == RANKS - 1;
        const int top = Top(column);
        return Rank(top) - Rank(card) == 1 && Suit(top) / 2 != Suit(card) / 2;
    }
    bool AnyFaceDown() const;
    bool AllOnFoundations() const;

    void Apply(const Move& move);

private:
    int TakeFromTalon(int wasteSize);
    void PutOnFoundation(int card);
    void Push(int column, int card) { cards[column][count[column]++] = static_cast<int8_t>(card); }
    // A column whose face-up part has gone turns its new top card up.
    void TurnUp(int column);
};

}  // namespace Solver
