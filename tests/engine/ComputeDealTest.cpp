// The model's deal, its top-card table and face-down counts, turning up uncovered cards, the reset
// and the published instance.
#include <gtest/gtest.h>

#include <array>

#include "ModelFixture.h"
#include "engine/CardControl.h"
#include "engine/Deck.h"

using ComputeDealTest = ModelTest;

// Column c takes c + 1 cards starting at 0 + 1 + ... + c. Column 6 therefore starts at 21 and ends
// at card 27, and the first 28 cards are dealt.
TEST_F(ComputeDealTest, DealFillsColumnsFromTheirTriangularStarts) {
    std::array<int, 52> deck{};
    CardControl(deck, GameData::eCardControl::Init);
    Deck::Prepare(deck);
    model->InitData(deck);
    for (int c = 0; c < 7; ++c) {
        const int s = Deck::SumNumber(c);
        EXPECT_EQ(model->Collums[c], std::vector<int>(deck.begin() + s, deck.begin() + s + c + 1)) << c;
        // CardFlip counts the face-down cards, so just the last card of each column starts face
        // up.
        EXPECT_EQ(model->CardFlip[c], c);
        EXPECT_EQ(model->LastCardCollums[c], deck[s + c]) << c;
    }
    for (int f = 7; f < 11; ++f) EXPECT_TRUE(model->Collums[f].empty());
    EXPECT_EQ(model->Collums[6].back(), deck[27]);
}

TEST_F(ComputeDealTest, TheInstanceIsPublishedAtCreationAndClearedWhenDestroyed) {
    EXPECT_EQ(Compute::GetInstance(), model);
    model->gameObject().Destroy();
    // Runs one frame after Destroy before looking at the instance again.
    rt.Frame(1 / 60.f);
    EXPECT_EQ(Compute::GetInstance(), nullptr);
}

TEST_F(ComputeDealTest, UncoveringTheLastFaceUpCardTurnsUpTheOneBelow) {
    Lay(3, {Card(9, 0), Card(4, 1), Card(11, 2), Card(6, 3)}, 3);
    // Leaves three cards with all three counted as face down, which is the state that IsFlipCard
    // looks for. It returns the code of the card it turns and lowers the count from 3 to 2; a
    // second call finds a face-up card on top and returns -1.
    model->Collums[3].pop_back();
    EXPECT_EQ(model->IsFlipCard(), Card(11, 2));
    EXPECT_EQ(model->CardFlip[3], 2);
    EXPECT_EQ(model->IsFlipCard(), -1);  // nothing more to turn
    EXPECT_EQ(model->CardFlip[3], 2);
}

TEST_F(ComputeDealTest, AColumnEmptiedWithoutFaceDownCardsTurnsNothing) {
    Lay(5, {Card(13, 0)}, 0);
    model->Collums[5].clear();
    // An empty column must give -1 and leave the count at 0 rather than drop below it.
    EXPECT_EQ(model->IsFlipCard(), -1);
    EXPECT_EQ(model->CardFlip[5], 0);
}

TEST_F(ComputeDealTest, UpdateAllCollumKeepsTheLastEntryOfAnEmptyPile) {
    Lay(8, {Card(1, 1)});
    model->Collums[8].clear();
    model->UpdateAllCollum();
    // The entry is stale once the pile is empty, so code that reads this table must check the pile
    // itself first.
    EXPECT_EQ(model->LastCardCollums[8], Card(1, 1));
}

TEST_F(ComputeDealTest, ResetClearsPilesGestureHintsAndUndoButKeepsFaceDownCounts) {
    std::array<int, 52> deck{};
    CardControl(deck, GameData::eCardControl::Init);
    model->InitData(deck);
    Lay(0, {Card(1, 0)});
    Tap(0, 0);  // to foundation 7
    model->HandleCheckHint();
    // Starts a touch and a drag without ending them, so that Reset has a half-done gesture to
    // clear.
    model->HandleOnTouch(6, 6, model->Collums[6][6], CardPosition(6, 6));
    model->HandleOnDrag({0, 0}, 6, 6);
    model->Reset();
    for (int c = 0; c < 11; ++c) EXPECT_TRUE(model->Collums[c].empty()) << c;
    EXPECT_TRUE(model->GetListUndo().empty());
    EXPECT_TRUE(model->GetListHint().empty());
    EXPECT_TRUE(model->GetResult().empty());
    EXPECT_TRUE(model->CurrentCardDarg.empty());
    EXPECT_EQ(model->CurrentCollum, 0);
    EXPECT_TRUE(model->isFirstTouch);
    EXPECT_FALSE(model->isDrag);
    // The count outlives the cards, so after a reset it says nothing about what lies in the
    // column.
    EXPECT_EQ(model->CardFlip[6], 6);
}

TEST_F(ComputeDealTest, ADealAfterResetStartsFromEmptyPiles) {
    std::array<int, 52> deck{};
    CardControl(deck, GameData::eCardControl::Init);
    model->InitData(deck);
    model->Reset();
    model->InitData(deck);
    // If the first deal's cards had stayed, this column would hold 14.
    EXPECT_EQ(model->Collums[6].size(), 7u);
    EXPECT_EQ(model->Collums[0].size(), 1u);
}

TEST_F(ComputeDealTest, CheckFlipAsksTheTableAboutTheCardBelow) {
    Lay(2, {Card(9, 0), Card(5, 1), Card(4, 2)}, 1);
    ::Undo below(2, 2, 0, Card(4, 2), false);
    // The last argument is the place of the lowest moved card, and the card under it is at that
    // place minus 1. With one face-down card in the column, place 1 is face up.
    model->CheckFlip(below, 2, 2);  // the 5 under it is face up
    EXPECT_FALSE(below.IsFlip);
    ::Undo uncovering(1, 2, 0, std::vector<int>{Card(5, 1), Card(4, 2)}, false);
    model->CheckFlip(uncovering, 2, 1);
    // Moving from place 1 uncovers place 0, the face-down card, so the step must remember the turn
    // for undoing it.
    EXPECT_TRUE(uncovering.IsFlip);
    ::Undo bottom(0, 2, 0, Card(9, 0), false);
    model->CheckFlip(bottom, 2, 0);
    // A move from place 0 has no card below it to turn.
    EXPECT_FALSE(bottom.IsFlip);
    ::Undo waste(3, Pile::WASTE, 0, Card(9, 0), false);
    // The waste has no face-down count, so nothing is marked whatever the place.
    model->CheckFlip(waste, Pile::WASTE, 3);
    EXPECT_FALSE(waste.IsFlip);
}
