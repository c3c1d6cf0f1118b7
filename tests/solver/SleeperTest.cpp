// Two moves commute exactly when they use no column, foundation or talon in common, and a move asleep
// is known again after other moves only while it lays the same card on the same card.
#include <gtest/gtest.h>

#include <initializer_list>

#include "solver/Sleeper.h"

namespace {

using Solver::Move;
using Solver::Position;
using Solver::Sleeper;

// Rank 1 to 13; suits 0 and 1 are one colour, 2 and 3 the other.
constexpr int Card(int rank, int suit) { return (rank - 1) * 4 + suit; }

void Lay(Position& p, int column, std::initializer_list<int> cards) {
    for (const int card : cards) p.cards[column][p.count[column]++] = static_cast<int8_t>(card);
}

// The moves below are made from here (as far as what they use goes).
Position Table() {
    Position p;
    Lay(p, 0, {Card(6, 2)});
    Lay(p, 1, {Card(5, 0)});
    Lay(p, 2, {Card(2, 1)});
    Lay(p, 3, {Card(7, 0)});
    Lay(p, 4, {Card(4, 2)});
    Lay(p, 5, {Card(5, 1)});
    p.foundation = {3, 1, 0, 0};
    p.talon[0] = static_cast<int8_t>(Card(6, 3));
    p.talon[1] = static_cast<int8_t>(Card(1, 3));
    p.talonCount = 2;
    p.waste = 2;
    return p;
}

const Move FIVE_ONTO_SIX{Move::ColumnToColumn, 1, 0, 0};
const Move TWO_HOME{Move::ColumnToFoundation, 2, 0, 0};
const Move SIX_FROM_TALON{Move::TalonToColumn, 1, 0, 3};
const Move ACE_FROM_TALON{Move::TalonToFoundation, 2, 0, 0};
const Move THREE_BACK{Move::FoundationToColumn, 0, 0, 4};
const Move OTHER_FIVE_ONTO_SIX{Move::ColumnToColumn, 5, 0, 0};
const Move ACE_BACK{Move::FoundationToColumn, 1, 0, 6};

struct Pair {
    const char* name;
    Move a;
    Move b;
    bool commute;
};

TEST(SleeperTest, MovesCommuteWhenTheyShareNoColumnFoundationOrTalon) {
    const Pair pairs[] = {
        {"between columns, and a card home from another", FIVE_ONTO_SIX, TWO_HOME, true},
        {"between columns, and a talon card onto another", FIVE_ONTO_SIX, SIX_FROM_TALON, true},
        {"between columns, and a card back from a foundation", FIVE_ONTO_SIX, THREE_BACK, true},
        {"two cards onto the same column", FIVE_ONTO_SIX, OTHER_FIVE_ONTO_SIX, false},
        {"home onto two foundations, one from the talon", TWO_HOME, ACE_FROM_TALON, true},
        {"two cards from the talon", SIX_FROM_TALON, ACE_FROM_TALON, false},
        {"a card home and one back from the same foundation", TWO_HOME, ACE_BACK, false},
        {"from the talon home, and back from another foundation", ACE_FROM_TALON, THREE_BACK, true},
    };
    const Position p = Table();
    for (const Pair& pair : pairs) {
        const Sleeper a = Sleeper::Of(p, pair.a);
        const Sleeper b = Sleeper::Of(p, pair.b);
        EXPECT_EQ(a.CommutesWith(b), pair.commute) << pair.name;
        EXPECT_EQ(b.CommutesWith(a), pair.commute) << pair.name;
    }
}

TEST(SleeperTest, AMoveAsleepIsKnownAgainOnlyWhileItLaysTheSameCardOnTheSameCard) {
    const Position p = Table();
    const Sleeper five = Sleeper::Of(p, FIVE_ONTO_SIX);
    Position after = p;
    after.Apply(TWO_HOME);
    EXPECT_TRUE(five.Is(after, FIVE_ONTO_SIX));
    EXPECT_FALSE(five.Is(after, OTHER_FIVE_ONTO_SIX));  // another card onto the same one
    // The Six it went onto is now the other black Six: the same card onto another.
    Position changed = after;
    changed.cards[0][0] = static_cast<int8_t>(Card(6, 3));
    EXPECT_FALSE(five.Is(changed, FIVE_ONTO_SIX));
    // A card home is known by the card, wherever the talon has put it.
    const Sleeper ace = Sleeper::Of(p, ACE_FROM_TALON);
    Position drawn = p;
    drawn.Apply(SIX_FROM_TALON);
    EXPECT_TRUE(ace.Is(drawn, Move{Move::TalonToFoundation, 1, 0, 0}));
    EXPECT_FALSE(ace.Is(p, TWO_HOME));
}

}  // namespace
