// Position keys tell positions apart exactly, except where they can do the same things; the table
// counts a layout entered from one waste as entered from every waste that one reaches.
#include <gtest/gtest.h>

#include <array>
#include <numeric>

#include "solver/PositionKey.h"
#include "solver/Setup.h"
#include "solver/LostTable.h"

namespace {

using Solver::DrawCount;
using Solver::RuleSet;

Solver::Position Dealt() {
    std::array<int, 52> deck{};
    std::iota(deck.begin(), deck.end(), 0);
    return *Solver::FromDeck(deck).position;
}

TEST(PositionKeyTest, ColumnsWithoutFaceDownCardsMayTradePlacesOthersMayNot) {
    const Solver::Position root = Dealt();
    const Solver::KeyMaker keys(root, DrawCount::Three, RuleSet::Standard);
    Solver::Position swapped = root;
    // Column 0 holds one face-up card; make column 1 the same shape with its face-down card turned.
    swapped.down[1] = 0;
    Solver::Position other = swapped;
    std::swap(other.cards[0], other.cards[1]);
    std::swap(other.count[0], other.count[1]);
    std::swap(other.down[0], other.down[1]);
    EXPECT_EQ(keys.Make(swapped), keys.Make(other));
    // Columns 2 and 3 keep face-down cards: swapping them is another position.
    Solver::Position moved = root;
    std::swap(moved.cards[2], moved.cards[3]);
    std::swap(moved.count[2], moved.count[3]);
    std::swap(moved.down[2], moved.down[3]);
    EXPECT_FALSE(keys.Make(root) == keys.Make(moved));
}

TEST(PositionKeyTest, WasteSizesOfAFullPassShareAKeyOthersDoNot) {
    const Solver::Position root = Dealt();  // 24 talon cards
    const Solver::KeyMaker keys(root, DrawCount::Three, RuleSet::Standard);
    Solver::Position a = root, b = root, c = root;
    a.waste = 3;
    b.waste = 9;
    c.waste = 4;
    EXPECT_EQ(keys.Make(root), keys.Make(a));
    EXPECT_EQ(keys.Make(a), keys.Make(b));
    EXPECT_FALSE(keys.Make(a) == keys.Make(c));
    // Off the pass the key keeps what the stock reaches from there; the places and the bucket stay.
    EXPECT_EQ(keys.Make(c).Reach(), Solver::ReachableWasteSizes(24, 4, DrawCount::Three, RuleSet::Standard));
    EXPECT_TRUE(keys.Make(a).SamePlaces(keys.Make(c)));
    EXPECT_EQ(keys.Make(a).Hash(), keys.Make(c).Hash());
    // With one card a press every size reaches every card.
    const Solver::KeyMaker ones(root, DrawCount::One, RuleSet::Standard);
    EXPECT_EQ(ones.Make(a), ones.Make(c));
}

TEST(PositionKeyTest, TakingATalonCardChangesTheKey) {
    const Solver::Position root = Dealt();
    const Solver::KeyMaker keys(root, DrawCount::One, RuleSet::Game);
    Solver::Position p = root;
    p.Apply({Solver::Move::TalonToColumn, 5, 0, 6});
    EXPECT_FALSE(keys.Make(root) == keys.Make(p));
}

// A layout entered with the waste at 4 can reach sizes 7, 10, ... and the whole pass too, but not 5:
// met again from any of those in the same round it counts as entered, with the smallest entry number
// given to a waste that covers it.
TEST(PositionKeyTest, ALayoutEnteredFromAWasteCoversTheWastesItReaches) {
    const Solver::Position root = Dealt();  // 24 talon cards
    const Solver::KeyMaker keys(root, DrawCount::Three, RuleSet::Standard);
    auto at = [&](int waste) {
        Solver::Position p = root;
        p.waste = static_cast<uint8_t>(waste);
        return keys.Make(p);
    };
    struct Case {
        int first, then;
        bool covered;
    };
    const Case cases[] = {
        {4, 10, true}, {4, 0, true}, {4, 24, true}, {10, 4, false}, {0, 4, false}, {4, 5, false}, {5, 4, false},
    };
    for (const Case& c : cases) {
        Solver::LostTable table(64);
        table.NewSolve();
        table.Enter(at(c.first), 7);
        EXPECT_EQ(table.Find(at(c.then)), c.covered ? 7u : Solver::LostTable::UNKNOWN)
            << "waste " << c.first << " then " << c.then;
    }
    Solver::LostTable table(64);
    table.NewSolve();
    table.Enter(at(4), 7);
    table.Enter(at(7), 3);
    EXPECT_EQ(table.Find(at(10)), 3u);  // both cover it
    EXPECT_EQ(table.Find(at(4)), 7u);   // only itself
    // Another layout is another entry, whatever its waste.
    Solver::Position other = root;
    other.Apply({Solver::Move::TalonToColumn, 3, 0, 6});
    EXPECT_EQ(table.Find(keys.Make(other)), Solver::LostTable::UNKNOWN);
}

}  // namespace
