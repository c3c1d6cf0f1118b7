// Sleep sets. Two moves that use no column, foundation or talon in common can be made in either
// order, to the same end. So once a move has been tried from a position, the positions reached from
// there by later moves that commute with it need not try it again: it would lead them to a position
// reached from where it was tried. A move stays asleep down a line while each move on the way
// commutes with it.
#pragma once

#include <cstdint>

#include "solver/Position.h"

namespace Solver {

struct Sleeper {
    static constexpr uint16_t TALON = 1u << Position::COLUMNS;
    static constexpr int FOUNDATION_SHIFT = Position::COLUMNS + 1;
    static constexpr uint32_t NO_BOUND = UINT32_MAX;

    // Move `move` from `p`, with no bound yet.
    static Sleeper Of(const Position& p, const Move& move);

    bool CommutesWith(const Sleeper& other) const { return (uses & other.uses) == 0; }
    // `move` from `p` is this move.
    bool Is(const Position& p, const Move& move) const;

    uint16_t uses = 0;  // bit c for column c, TALON, and bit FOUNDATION_SHIFT + suit for a foundation
    Move::Kind kind = Move::ColumnToFoundation;
    int8_t card = -1;
    int8_t to = -1;    // the column it lays the card on, if any
    int8_t host = -1;  // the card it lays it on there, if any
    // Where what it leads to was left unsettled, the smallest entry number it may still wait for;
    // NO_BOUND where it was proved lost.
    uint32_t bound = NO_BOUND;
};

}  // namespace Solver
