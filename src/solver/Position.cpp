// Applying a move to a solver position.
#include "solver/Position.h"

#include <algorithm>

#include "engine/CardCode.h"

namespace Solver {

namespace {
// Plays a move on a position in place, without checking that it is legal. Apply first takes or
// copies the card, then shrinks its source, and after a column loses cards it calls TurnUp so that
// the column's top card is face up again. Foundations are mere counts per suit.
constexpr int FIRST_FOUNDATION_PILE = Pile::FIRST_FOUNDATION;
}  // namespace

bool Position::AnyFaceDown() const {
    return std::any_of(down.begin(), down.end(), [](uint8_t d) { return d > 0; });
}

bool Position::AllOnFoundations() const {
    return std::all_of(foundation.begin(), foundation.end(), [](uint8_t f) { return f == RANKS; });
}

void Position::Apply(const Move& move) {
    switch (move.kind) {
        case Move::ColumnToFoundation:
            PutOnFoundation(Top(move.from));
            --count[move.from];
            TurnUp(move.from);
            break;
        case Move::ColumnToColumn: {
            const auto& source = cards[move.from];
            // The source count is cut only after this loop, which reads it as its end.
            for (int i = move.index; i < count[move.from]; ++i) Push(move.to, source[i]);
            count[move.from] = move.index;
            TurnUp(move.from);
            break;
        }
        case Move::TalonToFoundation:
            PutOnFoundation(TakeFromTalon(move.from));
            break;
        case Move::TalonToColumn:
            Push(move.to, TakeFromTalon(move.from));
            break;
        case Move::FoundationToColumn: {
            const int suit = move.from;
            // The lowered count is the rank of the card taken back: from 5 to 4 gives 4 * 4 +
            // suit.
            Push(move.to, (--foundation[suit]) * 4 + suit);
            if (foundation[suit] == 0) slot[suit] = NO_SLOT;
            break;
        }
    }
}

int Position::TakeFromTalon(int wasteSize) {
    const int at = wasteSize - 1;
    const int card = talon[at];
    // Closes the gap. With wasteSize 3 of 10 cards, entries 3 to 9 move to 2 to 8 and the waste
    // becomes 2, so the stock starts where the card was.
    std::copy(talon.begin() + at + 1, talon.begin() + talonCount, talon.begin() + at);
    --talonCount;
    waste = static_cast<uint8_t>(at);
    return card;
}

void Position::PutOnFoundation(int card) {
    const int suit = Suit(card);
    if (foundation[suit]++ > 0) return;
    // An Ace takes the first of the game's foundation piles that no suit holds.
    for (int pile = FIRST_FOUNDATION_PILE; pile < FIRST_FOUNDATION_PILE + SUITS; ++pile) {
        if (std::find(slot.begin(), slot.end(), pile) != slot.end()) continue;
        slot[suit] = static_cast<int8_t>(pile);
        return;
    }
}

void Position::TurnUp(int column) {
    // A run moved from index 3 over three face-down cards leaves both counts 3, so down drops to
    // 2.
    if (count[column] > 0 && down[column] == count[column]) --down[column];
}

}  // namespace Solver
