// Position keys tell positions apart exactly, except where they can do the same things; the table
// remembers keys within its fixed room.
#include <gtest/gtest.h>

#include <array>
#include <numeric>

#include "solver/PositionKey.h"
#include "solver/Setup.h"
#include "solver/TranspositionTable.h"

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

// A layout entered with the waste at 4 can reach sizes 7, 10, ... and the whole pass too, but not 5.
TEST(TranspositionTableTest, ALayoutSeenFromAWasteCoversTheWastesItReaches) {
    const Solver::Position root = Dealt();  // 24 talon cards
    const Solver::KeyMaker keys(root, DrawCount::Three, RuleSet::Standard);
    auto at = [&](int waste) {
        Solver::Position p = root;
        p.waste = static_cast<uint8_t>(waste);
        return keys.Make(p);
    };
    struct Case {
        int first, then;
        bool thenIsNew;
    };
    const Case cases[] = {
        {4, 10, false}, {4, 0, false}, {4, 24, false}, {10, 4, true}, {0, 4, true}, {4, 5, true}, {5, 4, true},
    };
    for (const Case& c : cases) {
        Solver::TranspositionTable table(64);
        EXPECT_TRUE(table.Insert(at(c.first)).fresh);
        EXPECT_EQ(table.Insert(at(c.then)).fresh, c.thenIsNew) << "waste " << c.first << " then " << c.then;
    }
    // Two wastes that each reach something the other does not, together cover both; a covered
    // position takes the smallest entry number given with the layout.
    Solver::TranspositionTable table(64);
    EXPECT_TRUE(table.Insert(at(4), 7).fresh);
    EXPECT_TRUE(table.Insert(at(5), 3).fresh);
    const Solver::TranspositionTable::Met covered = table.Insert(at(8), 9);
    EXPECT_FALSE(covered.fresh);
    EXPECT_EQ(covered.number, 3u);
    EXPECT_FALSE(table.Insert(at(5), 9).fresh);
    // Another layout is another entry, whatever its waste.
    Solver::Position other = root;
    other.Apply({Solver::Move::TalonToColumn, 3, 0, 6});
    EXPECT_TRUE(table.Insert(keys.Make(other)).fresh);
}

TEST(TranspositionTableTest, RemembersKeysUntilClearedWithinItsFixedRoom) {
    Solver::TranspositionTable table(64);
    const size_t capacity = table.Capacity();
    Solver::PositionKey key;
    key.words = {1, 2, 3, 4};
    EXPECT_TRUE(table.Insert(key).fresh);
    EXPECT_FALSE(table.Insert(key).fresh);
    table.Clear();
    EXPECT_TRUE(table.Insert(key).fresh);
    for (uint64_t i = 0; i < 10 * capacity; ++i) {
        Solver::PositionKey k;
        k.words = {i, i * 7, i * 13, 5};
        table.Insert(k);
    }
    EXPECT_EQ(table.Capacity(), capacity);
}

}  // namespace
