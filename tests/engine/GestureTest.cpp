// Touch, drag and release: what is picked up, the pile under the finger, and the three outcomes.
#include <gtest/gtest.h>

#include "ModelFixture.h"

namespace {

class GestureTest : public ModelTest {
protected:
    // An empty column 0 would accept a King, and a tap without a drag update goes to column 0
    // whenever that is legal. The King laid here accepts nothing but a Queen of the other colour,
    // so taps fall through to the first legal pile.
    GestureTest() {
        // Column 0 takes nothing the tests move, unless a test lays it again.
        Lay(0, {Card(13, 1)});
    }
    Platform::Vec3 Base(int collum) const { return Platform::Vec3(model->PosCollums[collum]); }
};

}  // namespace

// The 10 on column 5 would take the 9, so the only thing that stops the move is the broken run
// above the 9. The release still has to send the cards back through the table, without an undo
// record or a counted move.
TEST_F(GestureTest, AnUnmovableRunPicksUpNothingAndComesBackWithoutAMove) {
    Lay(2, {Card(9, 0), Card(8, 1), Card(7, 2)});  // the 8 has the colour of the 9
    Lay(5, {Card(10, 2)});
    Gesture(2, 0, {CardPosition(5, 1)});
    EXPECT_TRUE(table.result.empty());
    EXPECT_TRUE(table.moves.empty());
    ASSERT_EQ(table.backs.size(), 1u);
    EXPECT_EQ(table.backs[0].collum, 2);
    EXPECT_EQ(table.backs[0].index, 0);
    EXPECT_EQ(table.backs[0].position, Base(2));
    EXPECT_TRUE(model->GetListUndo().empty());
    EXPECT_EQ(play.moveCount, 0);
    EXPECT_FALSE(model->isDrag);
    EXPECT_EQ(model->Collums[2].size(), 3u);
}

TEST_F(GestureTest, TouchPicksUpTheRunAndListsItsDestinations) {
    // One face-down Queen, then a run of alternating colours. Touching the 9 at index 1 must take
    // everything from there to the end of the column.
    Lay(3, {Card(12, 0), Card(9, 0), Card(8, 3), Card(7, 0)}, 1);
    Lay(4, {Card(10, 2)});
    Lay(6, {Card(10, 3)});
    model->HandleOnTouch(3, 1, Card(9, 0), CardPosition(3, 1));
    EXPECT_EQ(model->CurrentCardDarg, (std::vector<int>{Card(9, 0), Card(8, 3), Card(7, 0)}));
    EXPECT_EQ(table.result, model->CurrentCardDarg);
    // Both Tens have the other colour, so both columns are listed, in ascending order.
    EXPECT_EQ(model->GetResult(), (std::vector<int>{4, 6}));
    EXPECT_EQ(table.hideHints, 1);
}

TEST_F(GestureTest, TheFirstTouchOfADealStartsTheClockOnce) {
    Lay(2, {Card(9, 0), Card(8, 0)});
    model->HandleOnTouch(2, 0, Card(9, 0), CardPosition(2, 0));  // not movable: still starts the clock
    model->HandleEndDrag(2, 0, Card(9, 0), CardPosition(2, 0));
    // The second gesture touches a movable card but must not start the clock again, because the
    // first touch has already cleared isFirstTouch.
    Tap(2, 1);
    EXPECT_EQ(play.clockStarts, 1);
    EXPECT_FALSE(model->isFirstTouch);
}

TEST_F(GestureTest, ATouchDuringADragIsIgnored) {
    Lay(2, {Card(9, 0)});
    Lay(4, {Card(5, 2)});
    model->HandleOnTouch(2, 0, Card(9, 0), CardPosition(2, 0));
    // This update sets isDrag, and that is what makes the model ignore the next touch. The cards
    // held, the table's copy of them and the start position must all stay those of the first
    // finger.
    model->HandleOnDrag({0, 0}, 2, 0);
    model->HandleOnTouch(4, 0, Card(5, 2), CardPosition(4, 0));
    EXPECT_EQ(model->CurrentCardDarg, std::vector<int>{Card(9, 0)});
    EXPECT_EQ(table.result, std::vector<int>{Card(9, 0)});
    EXPECT_EQ(model->CardOriginPosition, CardPosition(2, 0));
}

TEST_F(GestureTest, ATappedAceWithEmptyFoundationsGoesToTheFirst) {
    Lay(2, {Card(6, 2), Card(1, 3)});
    Tap(2, 1);
    ASSERT_EQ(table.moves.size(), 1u);
    // Foundations are not tied to a suit: the Ace of suit 3 goes to 7, the first empty one, rather
    // than to 10.
    EXPECT_EQ(table.moves[0].collum, 7);
    EXPECT_EQ(table.moves[0].index, 0);
    EXPECT_EQ(table.moves[0].position, Base(7));
    // A value of -1 tells the table that the card does not come from the waste, so nothing is
    // taken off there.
    EXPECT_EQ(table.moves[0].value, -1);
    EXPECT_EQ(model->Collums[7], std::vector<int>{Card(1, 3)});
    EXPECT_EQ(model->Collums[2], std::vector<int>{Card(6, 2)});
    EXPECT_EQ(model->LastCardCollums[7], Card(1, 3));
}

TEST_F(GestureTest, ATapWithoutDragGoesToColumnZeroWhenItIsLegal) {
    Lay(0, {Card(3, 0)});
    Lay(9, {Card(1, 2)});
    Lay(3, {Card(2, 2)});
    model->HandleOnTouch(3, 0, Card(2, 2), CardPosition(3, 0));
    // Foundation 9 is listed before column 0, yet the card lands on column 0. No drag update runs
    // here, so the pile under the finger stays at 0, and a legal pile under the finger goes before
    // the first list entry.
    EXPECT_EQ(model->GetResult(), (std::vector<int>{9, 0}));
    model->HandleEndDrag(3, 0, Card(2, 2), CardPosition(3, 0));
    ASSERT_EQ(table.moves.size(), 1u);
    EXPECT_EQ(table.moves[0].collum, 0);
    EXPECT_EQ(table.moves[0].index, 1);
}

TEST_F(GestureTest, ATapOnAWasteCardMovesItAndTellsTheTableToTakeItOffTheWaste) {
    Lay(4, {Card(8, 0)});
    LayWaste({Card(12, 1), Card(7, 2)});
    Tap(Pile::WASTE, 1);
    ASSERT_EQ(table.moves.size(), 1u);
    EXPECT_EQ(table.moves[0].collum, 4);
    EXPECT_EQ(table.moves[0].index, 1);
    // For a waste card the value is the card itself, and the table uses it to find and remove the
    // card. The cardflip of -1 says that no card was turned up.
    EXPECT_EQ(table.moves[0].value, Card(7, 2));
    EXPECT_EQ(table.moves[0].cardflip, -1);
    EXPECT_EQ(table.waste, std::vector<int>{Card(12, 1)});
    EXPECT_EQ(model->Collums[4], (std::vector<int>{Card(8, 0), Card(7, 2)}));
    ASSERT_EQ(model->GetListUndo().size(), 1u);
    EXPECT_EQ(model->GetListUndo()[0].Collum, Pile::WASTE);
    // The record keeps the card's place in the waste, 1, being the second of two cards.
    EXPECT_EQ(model->GetListUndo()[0].Index, 1);
    EXPECT_FALSE(model->GetListUndo()[0].IsFlip);
}

TEST_F(GestureTest, AWasteCardReleasedOverNoLegalPileReturnsAtItsTouchDepth) {
    LayWaste({Card(7, 2)});
    // A recognisable depth, set before the touch, so that the z of the returned card shows where
    // it was taken from.
    Compute::Dept = -4;
    Gesture(Pile::WASTE, 0, {{-3.0f, -5.0f}});
    ASSERT_EQ(table.backs.size(), 1u);
    EXPECT_EQ(table.backs[0].position, Platform::Vec3(model->PositionDraw.x, model->PositionDraw.y, -4));
    EXPECT_EQ(table.backs[0].collum, Pile::WASTE);
    // A return does not change the waste, since the card was not taken off it at the touch.
    EXPECT_EQ(table.waste, std::vector<int>{Card(7, 2)});
}

TEST_F(GestureTest, ADropThatUncoversAFaceDownCardReportsItAndRecordsTheFlip) {
    // Two face-down cards lie under the 7. Moving it turns up the Jack, so cardflip names the Jack
    // and CardFlip[5] drops from 2 to 1.
    Lay(5, {Card(2, 0), Card(11, 3), Card(7, 1)}, 2);
    Lay(1, {Card(8, 2)});
    Drop(5, 2, 1);
    ASSERT_EQ(table.moves.size(), 1u);
    EXPECT_EQ(table.moves[0].collum, 1);
    EXPECT_EQ(table.moves[0].index, 1);
    EXPECT_EQ(table.moves[0].cardflip, Card(11, 3));
    EXPECT_EQ(model->CardFlip[5], 1);
    ASSERT_EQ(model->GetListUndo().size(), 1u);
    // Undo needs this flag to turn the Jack face down again.
    EXPECT_TRUE(model->GetListUndo()[0].IsFlip);
    EXPECT_EQ(model->GetListUndo()[0].CollumDes, 1);
    EXPECT_EQ(play.moveCount, 1);
}

TEST_F(GestureTest, ADropLandsOnTheHoveredLegalPileWhateverTheDistance) {
    Lay(6, {Card(6, 1)});
    Lay(1, {Card(7, 2)});
    Lay(4, {Card(7, 3)});
    Drop(6, 0, 4);  // legal list 1, 4: the hovered 4 wins over the first entry
    ASSERT_EQ(table.moves.size(), 1u);
    EXPECT_EQ(table.moves[0].collum, 4);
    // The table receives the base of the pile and the index separately, so the position is not
    // shifted for the 7 already lying there.
    EXPECT_EQ(table.moves[0].position, Base(4));
    EXPECT_EQ(model->Collums[4].back(), Card(6, 1));
    EXPECT_TRUE(model->Collums[6].empty());
}

TEST_F(GestureTest, ASidewaysReleaseOverNoLegalPileReturnsTheCards) {
    Lay(2, {Card(6, 1)});
    Lay(5, {Card(7, 2)});
    const Platform::Vec2 start = CardPosition(2, 0);
    // A whole card width is too far sideways for a tap, and the empty column 3 accepts only a
    // King. The 6 returns although column 5 would take it.
    const Platform::Vec2 away{start.x + GameData::CARD_WIDTH, -6.0f};  // over column 3, far below
    Gesture(2, 0, {away});
    EXPECT_TRUE(table.moves.empty());
    ASSERT_EQ(table.backs.size(), 1u);
    EXPECT_EQ(table.backs[0].position, Base(2));
}

TEST_F(GestureTest, AReleaseUpToHalfACardSidewaysIsATapToTheFirstLegalPile) {
    struct Case {
        float dx;
        bool moved;
    };
    // The limit is half of the card width of 1, inclusive: 0.5 either way still counts as a tap,
    // and 0.51 does not.
    for (const Case c : {Case{0.5f, true}, Case{-0.5f, true}, Case{0.51f, false}}) {
        // Laid again in every round, because a completed move has changed columns 2 and 3. With
        // Sevens on 3 and 5, the tap must choose 3, the first in the list.
        Lay(2, {Card(6, 1)});
        Lay(3, {Card(7, 2)});
        Lay(5, {Card(7, 3)});
        table.moves.clear();
        const Platform::Vec2 start = CardPosition(2, 0);
        // Above the columns, beside the foundations: no legal pile under the finger.
        Gesture(2, 0, {{start.x + c.dx, 4.8f}});
        EXPECT_EQ(table.moves.size(), c.moved ? 1u : 0u) << c.dx;
        if (c.moved) {
            EXPECT_EQ(table.moves[0].collum, 3) << c.dx;
        }
    }
}

TEST_F(GestureTest, EveryCompletedMoveAddsOneRecordAndOneMove) {
    Lay(2, {Card(6, 1)});
    Lay(3, {Card(7, 2)});
    Lay(4, {Card(1, 0)});
    // The 6 goes onto the 7 in column 3 and the Ace to a foundation, which makes two moves. The
    // failed drop that follows takes the 7 and the 6 together and must add neither a record nor a
    // count.
    Tap(2, 0);
    Tap(4, 0);
    Drop(3, 0, 0);  // nowhere legal: the 7 and 6 come back
    EXPECT_EQ(model->GetListUndo().size(), 2u);
    EXPECT_EQ(play.moveCount, 2);
    EXPECT_EQ(table.moves.size(), 2u);
    EXPECT_EQ(table.backs.size(), 1u);
    EXPECT_EQ(table.backs[0].index, 0);
}

TEST_F(GestureTest, DragUpdatesFollowTheFingerAndTrackThePileUnderIt) {
    Lay(2, {Card(6, 1)});
    model->HandleOnTouch(2, 0, Card(6, 1), CardPosition(2, 0));
    // Column 5 is empty and does not accept a 6, yet it becomes the current pile: tracking goes by
    // position, and legality is decided at the release.
    model->HandleOnDrag(CardPosition(5, 3), 2, 0);
    EXPECT_TRUE(model->isDrag);
    EXPECT_EQ(model->CurrentCollum, 5);
    model->HandleOnDrag(model->PosCollums[8], 2, 0);
    EXPECT_EQ(model->CurrentCollum, 8);
    EXPECT_EQ(table.drags.size(), 2u);
    EXPECT_EQ(table.drags[1], model->PosCollums[8]);
}

TEST_F(GestureTest, ThePileUnderThePointerPrefersFoundationsThenLowerIndicesNeverTheSource) {
    const auto& pos = model->PosCollums;
    const float gapMiddle = (pos[1].x + pos[2].x) / 2;  // inside the bands of columns 1 and 2
    struct Case {
        Platform::Vec2 pointer;
        int source, expected;
    };
    // Foundation 8 stands above column 1 at the same x, so at y 4.5 their zones overlap. The
    // source is passed over in the search but is also the answer when nothing else matches, even
    // when it is the waste.
    const Case cases[] = {
        {{pos[3].x, pos[3].y}, 6, 3},
        {{gapMiddle, pos[1].y - 2}, 6, 1},
        {{gapMiddle, pos[1].y - 2}, 1, 2},             // the source gives way to its neighbour
        {{pos[8].x, 4.5f}, 6, 8},                      // both zones: the foundation wins
        {{pos[8].x, 4.5f}, 8, 1},                      // the source foundation gives way to column 1
        {{pos[8].x, pos[8].y}, 8, 8},                  // above the columns: only the source
        {{pos[4].x, pos[4].y + 1.5f}, 4, 4},           // above column 4, no foundation: the source
        {{pos[4].x, pos[4].y + 1.5f}, Pile::WASTE, Pile::WASTE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model->ComputeCurrentIndex(c.pointer, c.source), c.expected) << c.pointer.x << ", " << c.pointer.y;
}

TEST_F(GestureTest, ADropClearsTheLastHintsAndEndsTheGesture) {
    Lay(2, {Card(6, 1)});
    Lay(3, {Card(7, 2)});
    // The 6 fits on the 7, so there is a hint for the gesture to clear. Without it the empty list
    // at the end would prove nothing.
    model->HandleCheckHint();
    ASSERT_FALSE(model->GetListHint().empty());
    Drop(2, 0, 3);
    EXPECT_TRUE(model->GetListHint().empty());
    EXPECT_FALSE(model->isDrag);
    // Back at 0, so the next gesture does not start with the pile this one ended over.
    EXPECT_EQ(model->CurrentCollum, 0);
    EXPECT_TRUE(model->GetResult().empty());
    EXPECT_TRUE(model->CurrentCardDarg.empty());
}

TEST_F(GestureTest, ATouchThatDoesNotMatchThePilesPicksUpNothing) {
    // A card object may still name the place it is leaving: a card sent elsewhere in mid-flight, or a
    // card flying back from the waste to the stock after an undo.
    struct Row {
        int collum, index, value;
        const char* why;
    };
    Lay(4, {Card(8, 0), Card(7, 2)});
    LayWaste({Card(12, 1), Card(1, 3)});
    // Each row breaks one condition: the wrong card at a valid index, an index past the end of the
    // column, a waste card that is covered, and an index past the end of the waste.
    for (const Row& r : {Row{4, 1, Card(9, 1), "another card lies at that place"},
                         Row{4, 2, Card(7, 2), "the pile holds no card at that place"},
                         Row{Pile::WASTE, 0, Card(12, 1), "only the newest waste card can be played"},
                         Row{Pile::WASTE, 5, Card(5, 1), "a card that is not in the waste at all"}}) {
        model->HandleOnTouch(r.collum, r.index, r.value, model->PositionDraw);
        EXPECT_TRUE(model->GetResult().empty()) << r.why;
        EXPECT_TRUE(model->CurrentCardDarg.empty()) << r.why;
        // The release must follow each rejected touch: with nothing picked up it may not move a
        // card or write a record, even though it names a pile and a value.
        model->HandleEndDrag(r.collum, r.index, r.value, model->PositionDraw);
        EXPECT_TRUE(table.moves.empty()) << r.why;
        EXPECT_TRUE(model->GetListUndo().empty()) << r.why;
    }
    // The refused touches must leave no state behind that would block a valid one.
    Tap(Pile::WASTE, 1);
    EXPECT_EQ(table.moves.size(), 1u) << "the newest waste card, an Ace, still goes up";
}
