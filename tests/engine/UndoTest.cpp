// Taking back moves, draws and turn-overs, including turning an uncovered card face down again.
#include <gtest/gtest.h>

#include "ModelFixture.h"

namespace {

class UndoTest : public ModelTest {
protected:
    // Column 0 is never empty in these tests, and its King accepts only a Queen of suit 2 or 3, so
    // the low cards tapped below find no place there.
    UndoTest() { Lay(0, {Card(13, 1)}); }
};

}  // namespace

// With nothing to take back, Undo must stop before it tells the table, hides the hints or counts a
// move.
TEST_F(UndoTest, AnEmptyStackChangesNothingAndCountsNoMove) {
    model->Undo();
    EXPECT_EQ(play.moveCount, 0);
    EXPECT_TRUE(table.undos.empty());
    EXPECT_EQ(table.hideHints, 0);
}

TEST_F(UndoTest, ARunBackOnItsColumnTurnsTheUncoveredCardDownAgain) {
    const std::vector<int> run{Card(9, 0), Card(8, 2), Card(7, 1)};
    Lay(4, {Card(12, 3), Card(5, 2), run[0], run[1], run[2]}, 2);
    Lay(6, {Card(13, 2), Card(10, 3)});
    // Presses the Nine at index 2 and releases just below the Ten on column 6. The whole run moves
    // and the Five beneath is turned up, so the face-down count drops from 2 to 1.
    Drop(4, 2, 6);
    ASSERT_EQ(model->CardFlip[4], 1);
    model->Undo();
    EXPECT_EQ(model->Collums[4], (std::vector<int>{Card(12, 3), Card(5, 2), run[0], run[1], run[2]}));
    EXPECT_EQ(model->Collums[6], (std::vector<int>{Card(13, 2), Card(10, 3)}));
    EXPECT_EQ(model->CardFlip[4], 2);
    EXPECT_EQ(model->LastCardCollums[4], run[2]);
    EXPECT_EQ(model->LastCardCollums[6], Card(10, 3));
    ASSERT_EQ(table.undos.size(), 1u);
    // The table is told both that a card turns down and which one: the Five that the move had
    // uncovered.
    EXPECT_TRUE(table.undos[0].isFlip);
    EXPECT_EQ(table.undos[0].cardflip, Card(5, 2));
    EXPECT_EQ(table.undos[0].undo.ListCard, run);
    EXPECT_EQ(table.undos[0].undo.Index, 2);
    EXPECT_FALSE(table.faceUp[Card(5, 2)]);
    EXPECT_EQ(play.moveCount, 2);  // the move and its undo
    EXPECT_TRUE(model->GetListUndo().empty());
}

TEST_F(UndoTest, ACardTakenFromAFoundationGoesBackWithoutTurningAnything) {
    Lay(7, {Card(1, 2), Card(2, 2)});
    Lay(3, {Card(3, 0)});
    // The Three on column 3 is the only place for the Two: it is one rank higher and of the other
    // colour, and empty columns take only Kings.
    Tap(7, 1);
    ASSERT_EQ(model->Collums[3].back(), Card(2, 2));
    model->Undo();
    EXPECT_EQ(model->Collums[7], (std::vector<int>{Card(1, 2), Card(2, 2)}));
    EXPECT_EQ(model->Collums[3], std::vector<int>{Card(3, 0)});
    ASSERT_EQ(table.undos.size(), 1u);
    EXPECT_FALSE(table.undos[0].isFlip);
    // With no card to turn down, the code handed to the table is -1.
    EXPECT_EQ(table.undos[0].cardflip, -1);
}

TEST_F(UndoTest, AWasteCardLeavesItsFoundationAndReturnsToTheWaste) {
    Lay(9, {Card(1, 3)});
    LayWaste({Card(6, 0), Card(2, 3)});
    // The waste's top card is the last in the list, the Two at index 1; it fits only on the Ace of
    // its suit at foundation 9.
    Tap(Pile::WASTE, 1);
    ASSERT_EQ(model->Collums[9].size(), 2u);
    model->Undo();
    EXPECT_EQ(model->Collums[9], std::vector<int>{Card(1, 3)});
    EXPECT_EQ(table.waste, (std::vector<int>{Card(6, 0), Card(2, 3)}));
    ASSERT_EQ(table.undos.size(), 1u);
    EXPECT_EQ(table.undos[0].undo.Collum, Pile::WASTE);
    EXPECT_EQ(table.undos[0].undo.CollumDes, 9);
}

TEST_F(UndoTest, DrawsAndTurnOversChangeNoPileOfTheModel) {
    // A column with a face-down card is laid so that an undo which wrongly touched a column would
    // show.
    Lay(2, {Card(6, 2), Card(4, 1)}, 1);
    table.stock = {Card(9, 1), Card(3, 3), Card(8, 0), Card(5, 2)};
    const PileLists before = model->Collums;
    table.Draw(*model, GameData::eModeDraw::ThreeCard, play);  // three at once
    table.Draw(*model, GameData::eModeDraw::ThreeCard, play);  // the last one alone
    table.Draw(*model, GameData::eModeDraw::ThreeCard, play);  // turn over
    ASSERT_EQ(model->GetListUndo().size(), 3u);
    EXPECT_EQ(model->GetListUndo()[0].ListCard.size(), 3u);
    // The index is the place of the stock's last card before the draw: four cards, so 3. A
    // turn-over is marked by -1 instead.
    EXPECT_EQ(model->GetListUndo()[0].Index, 3);
    EXPECT_EQ(model->GetListUndo()[2].Index, -1);
    // Undone in reverse: the turn-over, the single card, then the three, which must leave the
    // stock in its first order.
    for (int i = 0; i < 3; ++i) {
        model->Undo();
        EXPECT_EQ(model->Collums, before);
        EXPECT_FALSE(table.undos.back().isFlip);
    }
    EXPECT_EQ(table.stock, (std::vector<int>{Card(9, 1), Card(3, 3), Card(8, 0), Card(5, 2)}));
    EXPECT_TRUE(table.waste.empty());
}

TEST_F(UndoTest, StockRecordsNameTheSourceAsTheirDestination) {
    // The destinations 3 and 6 are passed on purpose. For a record whose source is the stock,
    // AddUndo must replace them with the source, both for a single card and for a list.
    model->AddUndo(5, GameData::TOTAL_COLLUM, 3, Card(4, 0));
    model->AddUndo(2, GameData::TOTAL_COLLUM, 6, std::vector<int>{1, 2, 3});
    for (const ::Undo& u : model->GetListUndo()) {
        EXPECT_EQ(u.CollumDes, GameData::TOTAL_COLLUM);
        EXPECT_FALSE(u.IsFlip);
    }
    EXPECT_EQ(model->GetListUndo()[1].ListCard, (std::vector<int>{1, 2, 3}));
}

TEST_F(UndoTest, AMoveFromTheBottomOfAColumnNeverTurnsACardBack) {
    Lay(5, {Card(12, 2)});
    Lay(3, {Card(13, 0)});
    Lay(2, {Card(4, 1), Card(13, 3)}, 1);
    // The Queen lies at index 0, so no card beneath it was uncovered and the undo has none to
    // turn. Column 2 takes no part, and its face-down count must stay at 1.
    Drop(5, 0, 3);  // the Queen empties column 5
    model->Undo();
    ASSERT_EQ(table.undos.size(), 1u);
    EXPECT_FALSE(table.undos[0].isFlip);
    EXPECT_EQ(model->CardFlip[2], 1);
    EXPECT_EQ(model->Collums[5], std::vector<int>{Card(12, 2)});
}

TEST_F(UndoTest, TheRecordKeepsItsOwnCopyOfTheCards) {
    std::vector<int> cards{Card(5, 0), Card(4, 3)};
    const ::Undo u(0, 2, 3, cards, false);
    // Growing the caller's list after the record is made must not reach the record, or later
    // changes to that list would alter what an undo puts back.
    cards.push_back(Card(3, 0));
    EXPECT_EQ(u.ListCard.size(), 2u);
}

TEST_F(UndoTest, ClearUndoEmptiesTheStack) {
    // A turn-over record: index and card are both -1. Once cleared, Undo must act as on an empty
    // stack and count no move.
    model->AddUndo(-1, GameData::TOTAL_COLLUM, GameData::TOTAL_COLLUM, -1);
    model->ClearUndo();
    model->Undo();
    EXPECT_EQ(play.moveCount, 0);
}
