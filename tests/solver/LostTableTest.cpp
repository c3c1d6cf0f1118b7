// The lost table keeps a solve's proofs from round to round, forgets a round's entry numbers when the
// round ends, and never lets a proof land on a position that took over its slot.
#include <gtest/gtest.h>

#include <array>

#include "solver/LostTable.h"

namespace {

using Solver::LostTable;

Solver::PositionKey Key(uint64_t n) {
    Solver::PositionKey key;
    key.words = {n, n * 7 + 1, n * 13 + 2, n & 0xffff};
    return key;
}

TEST(LostTableTest, EntryNumbersLastOneRoundAndProofsTheWholeSolve) {
    LostTable table(1 << 10);
    table.NewSolve();
    const size_t entered = table.Enter(Key(1), 1);
    const size_t proved = table.Enter(Key(2), 2);
    table.Prove(proved, 2);
    EXPECT_EQ(table.Find(Key(1)), 1u);
    EXPECT_EQ(table.Find(Key(2)), LostTable::PROVED);
    EXPECT_EQ(table.Find(Key(3)), LostTable::UNKNOWN);

    table.NewRound();
    EXPECT_EQ(table.Find(Key(1)), LostTable::UNKNOWN);
    EXPECT_EQ(table.Find(Key(2)), LostTable::PROVED);
    // A number from the round that ended proves nothing now.
    table.Prove(entered, 1);
    EXPECT_EQ(table.Find(Key(1)), LostTable::UNKNOWN);

    table.NewSolve();
    EXPECT_EQ(table.Find(Key(2)), LostTable::UNKNOWN);
}

// The same layout with the waste standing elsewhere: `sizes` are the reachable waste sizes.
Solver::PositionKey WithReach(uint64_t n, uint64_t sizes) {
    Solver::PositionKey key = Key(n);
    key.words[3] |= sizes << Solver::PositionKey::REACH_SHIFT;
    return key;
}

TEST(LostTableTest, AnEntryCoversTheSameLayoutWithFewerWasteSizesOnly) {
    LostTable table(1 << 10);
    table.NewSolve();
    table.Prove(table.Enter(WithReach(1, 0b0110), 1), 1);
    const size_t entered = table.Enter(WithReach(2, 0b0110), 2);
    EXPECT_EQ(table.Find(WithReach(1, 0b0100)), LostTable::PROVED);
    EXPECT_EQ(table.Find(WithReach(1, 0)), LostTable::PROVED);
    EXPECT_EQ(table.Find(WithReach(1, 0b1110)), LostTable::UNKNOWN);  // more sizes can do more
    EXPECT_EQ(table.Find(WithReach(3, 0b0100)), LostTable::UNKNOWN);  // another layout
    // An entry number stands for its layout with fewer waste sizes too, not with more.
    EXPECT_EQ(table.Find(WithReach(2, 0b0100)), 2u);
    EXPECT_EQ(table.Find(WithReach(2, 0b1110)), LostTable::UNKNOWN);
    table.Prove(entered, 2);
    EXPECT_EQ(table.Find(WithReach(2, 0b0100)), LostTable::PROVED);
}

TEST(LostTableTest, AProofForASlotTakenByAnotherPositionIsDropped) {
    LostTable table(4);  // one bucket: the fifth position must take a slot
    table.NewSolve();
    std::array<size_t, 5> slots{};
    for (uint32_t n = 1; n <= 5; ++n) slots[n - 1] = table.Enter(Key(n), n);
    for (uint32_t n = 1; n <= 5; ++n) table.Prove(slots[n - 1], n);
    int proved = 0;
    for (uint32_t n = 1; n <= 5; ++n) proved += table.Find(Key(n)) == LostTable::PROVED;
    EXPECT_EQ(proved, 4);
    EXPECT_EQ(table.Find(Key(5)), LostTable::PROVED);
    // A wrong number is no proof either.
    const size_t slot = table.Enter(Key(9), 9);
    table.Prove(slot, 8);
    EXPECT_EQ(table.Find(Key(9)), 9u);
}

TEST(LostTableTest, AFullBucketGivesUpEntryNumbersBeforeProofs) {
    LostTable table(4);
    table.NewSolve();
    for (uint32_t n = 1; n <= 3; ++n) table.Prove(table.Enter(Key(n), n), n);
    for (uint32_t n = 10; n < 30; ++n) table.Enter(Key(n), n);
    for (uint32_t n = 1; n <= 3; ++n) EXPECT_EQ(table.Find(Key(n)), LostTable::PROVED) << n;
    EXPECT_EQ(table.Find(Key(29)), 29u);
}

}  // namespace
