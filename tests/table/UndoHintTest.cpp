// Undo on screen for every kind of record that concerns the piles, the hint demonstrations one after
// another with their restore, the stock as the suggestion, and the dead end.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "table/TableState.h"

namespace TableTest {
namespace {

// Plays a move or asks for a hint on a position made by Lay, then follows the cards through the
// flight and after it. The undo tests tap a card, wait for it to land, call HandleUndo and compare
// pile, place, face and click state with those before the move. The hint tests call ShowHint and
// check the lift, the slide and the return, along with the button calls counted by the fake play
// screen. The run lengths matter: several checks fall on purpose between two steps of an
// animation.
constexpr int EIGHT = C(8, 0);
constexpr int SEVEN = C(7, 2);
constexpr int NINE = C(9, 2);

using UndoHintTest = TableFixture;

TEST_F(UndoHintTest, UndoFliesARunBackToItsPlacesAndTurnsTheUncoveredCardDown) {
    const int run[] = {C(9, 0), C(8, 2), C(7, 1)};
    Layout layout;
    // Four face-down cards lie under a Nine-Eight-Seven run, which takes places 4 to 6; the Ten in
    // column 5 is where the run can go.
    layout.columns[6] = {C(2, 2), C(3, 2), C(4, 2), C(5, 2), run[0], run[1], run[2]};
    layout.faceDown[6] = 4;
    layout.columns[5] = {C(10, 2)};
    Lay(layout);
    TapCard(run[0]);
    Run(0.5f);
    ASSERT_EQ(CardOf(run[0]).Collum(), 5);
    // Moving the run away has turned the card beneath it face up, so the undo has two things to
    // take back.
    ASSERT_TRUE(CardOf(C(5, 2)).IsFlip());
    const int moves = play.moves;

    table->HandleUndo();
    // Seven frames, about 0.117 s, are enough for the run to land but not for the uncovered card
    // to finish turning. The checks below rely on that gap.
    Run(7 * FRAME);
    for (int i = 0; i < 3; ++i) {
        ExpectInPlace(run[i], 6, 4 + i);
        EXPECT_TRUE(CardOf(run[i]).IsFlip());
    }
    // The turn narrows the card along x, so a scale below CARD_SCALE shows it is still going on.
    EXPECT_LT(CardOf(C(5, 2)).Object().LocalScale().x, GameData::CARD_SCALE);  // still turning
    Run(0.15f);
    EXPECT_FALSE(CardOf(C(5, 2)).IsFlip());
    EXPECT_FLOAT_EQ(CardOf(C(5, 2)).Object().LocalScale().x, GameData::CARD_SCALE);
    EXPECT_EQ(model->CardFlip[6], 4);
    // An undo adds a move to the count instead of taking one off.
    EXPECT_EQ(play.moves, moves + 1);
}

// A flight back crosses the other piles and may hide their cards, as a move's flight does; the block
// ends when the run has landed.
TEST_F(UndoHintTest, UndoTakesTheClickBlockUntilItsCardsLand) {
    Layout layout;
    layout.columns[1] = {SEVEN, C(6, 1)};
    layout.columns[3] = {EIGHT};
    // The Nine takes no part in the move; it is there to show that the block covers cards of other
    // piles too.
    layout.columns[5] = {NINE};
    layout.stock = {C(12, 3)};
    Lay(layout);
    TapCard(SEVEN);
    Run(0.3f);
    ASSERT_EQ(CardOf(SEVEN).Collum(), 3);
    table->HandleUndo();
    // One frame into the flight, before any card has landed.
    Frame();
    for (const int code : {SEVEN, C(6, 1), EIGHT, NINE}) EXPECT_FALSE(CardOf(code).IsInteractable()) << code;
    EXPECT_FALSE(Stock().IsDrawEnabled());
    Run(0.2f);
    ExpectInPlace(SEVEN, 1, 0);
    ExpectInPlace(C(6, 1), 1, 1);
    for (const int code : {SEVEN, C(6, 1), EIGHT, NINE}) EXPECT_TRUE(CardOf(code).IsInteractable()) << code;
    EXPECT_TRUE(Stock().IsDrawEnabled());
}

TEST_F(UndoHintTest, UndoPutsAFoundationCardBackOnTheFoundationSlot) {
    Layout layout;
    layout.foundations[0] = {C(1, 0), C(2, 0)};
    layout.columns[4] = {C(3, 2)};
    Lay(layout);
    TapCard(C(2, 0));
    Run(0.2f);
    ASSERT_EQ(CardOf(C(2, 0)).Collum(), 4);
    table->HandleUndo();
    Run(0.2f);
    // Place 1 on a foundation has no downward step, so the card must lie on the slot itself with
    // depth -1.
    ExpectInPlace(C(2, 0), GameData::NUMBER_COLLUM, 1);
    EXPECT_TRUE(CardOf(C(2, 0)).IsFlip());
    EXPECT_EQ(model->Collums[GameData::NUMBER_COLLUM].size(), 2u);
}

TEST_F(UndoHintTest, UndoReturnsAPlayedWasteCardToTheTopOfTheWaste) {
    Layout layout;
    layout.columns[3] = {EIGHT};
    // The last card listed is drawn first: the Queen goes to the waste, then the Seven on top of
    // it, where it can be tapped.
    layout.stock = {SEVEN, C(12, 3)};
    Lay(layout);
    DrawStock();
    DrawStock();
    // Kept so the undo can be shown to give back the very index the card had in the waste.
    const int index = CardOf(SEVEN).Index();
    TapCard(SEVEN);
    Run(0.3f);
    ASSERT_EQ(CardOf(SEVEN).Collum(), 3);
    table->HandleUndo();
    Run(0.3f);
    EXPECT_EQ(Stock().GetListCardDrawed(), (std::vector<int>{C(12, 3), SEVEN}));
    // Cards of the stock and the waste carry this pile number, which lies past the columns and
    // foundations.
    EXPECT_EQ(CardOf(SEVEN).Collum(), GameData::TOTAL_COLLUM + 1);
    EXPECT_EQ(CardOf(SEVEN).Index(), index);
    EXPECT_FLOAT_EQ(Where(SEVEN).x, model->PositionDraw.x);
    // A smaller z is nearer the viewer, so the Seven must lie in front of the Queen.
    EXPECT_LT(Where(SEVEN).z, Where(C(12, 3)).z);
    EXPECT_TRUE(CardOf(SEVEN).IsInteractable());
    EXPECT_FALSE(CardOf(C(12, 3)).IsInteractable());
    EXPECT_EQ(model->Collums[3].size(), 1u);
}

// Gives its tests a position with two hints, shown in this order: the Eight-Seven run to the Nine,
// then the Six to the Seven. The first hint returns its cards before the second starts, so the Six
// heads for the Seven in its old place in column 2.
class HintTest : public UndoHintTest {
protected:
    // Column 2: a face-down card under a run Eight-Seven that fits on the Nine of column 5; column 4:
    // a face-down card under a Six that fits on that Seven.
    void SetUp() override {
        Layout layout;
        layout.columns[2] = {C(2, 3), EIGHT, SEVEN};
        layout.faceDown[2] = 1;
        layout.columns[5] = {NINE};
        layout.columns[4] = {C(3, 3), C(6, 1)};
        layout.faceDown[4] = 1;
        Lay(layout);
    }
};

TEST_F(HintTest, HintsSlideOneAfterAnotherAndPutEveryCardBack) {
    // Saved before the lift and later compared exactly, so each card must return to its very
    // position and depth.
    const Platform::Vec3 eight = Where(EIGHT), seven = Where(SEVEN), six = Where(C(6, 1));
    table->ShowHint();
    EXPECT_EQ(play.hintButtons, std::vector<bool>{false});
    // The lift brings the run to depths -50 and -51, in front of the piles it crosses and still in
    // its own order.
    EXPECT_FLOAT_EQ(Where(EIGHT).z, -50);
    EXPECT_FLOAT_EQ(Where(SEVEN).z, -51);
    EXPECT_TRUE(CardOf(EIGHT).IsHintShown());
    EXPECT_TRUE(CardOf(SEVEN).IsHintShown());
    EXPECT_FALSE(CardOf(NINE).IsInteractable());
    EXPECT_FALSE(Stock().IsDrawEnabled());
    // This comes to 41 frames, one short of the 0.7 s a hint lasts, so the run is almost at column
    // 5 and the second hint has not begun.
    Run(0.69f);
    EXPECT_NEAR(Where(EIGHT).x, SlotOf(5).x, 0.1);
    EXPECT_FALSE(CardOf(C(6, 1)).IsHintShown());
    // The first hint ends within these two frames, and the second must start without a pause.
    Run(2 * FRAME);
    EXPECT_EQ(Where(EIGHT), eight);
    EXPECT_EQ(Where(SEVEN), seven);
    EXPECT_FALSE(CardOf(EIGHT).IsHintShown());
    EXPECT_TRUE(CardOf(C(6, 1)).IsHintShown());
    // Still one entry: the button stays off between hints and comes back once, after the last.
    EXPECT_EQ(play.hintButtons, std::vector<bool>{false});
    Run(0.7f);
    EXPECT_EQ(Where(C(6, 1)), six);
    EXPECT_FALSE(CardOf(C(6, 1)).IsHintShown());
    EXPECT_EQ(play.hintButtons, (std::vector<bool>{false, true}));
    EXPECT_TRUE(CardOf(NINE).IsInteractable());
    EXPECT_TRUE(Stock().IsDrawEnabled());
    EXPECT_EQ(sounds.hint, 2);
}

TEST_F(HintTest, HintedRunSlidesLinearlyToItsLandingPlaceInFrontOfThePile) {
    const Platform::Vec3 from = Where(EIGHT);
    table->ShowHint();
    const Hint& hint = model->GetListHint().front();
    ASSERT_EQ(hint.ListCard, (std::vector<int>{EIGHT, SEVEN}));
    const Platform::Vec3 to = hint.ListPos[0];
    Run(0.35f);  // half way
    for (int k = 0; k < 2; ++k) {
        const int code = hint.ListCard[k];
        const float kf = static_cast<float>(k);
        // The slide starts from the lifted depth, not from the card's depth in its pile: 10 - DEPT
        // comes to the -50 of the first card, and each further card lies one nearer.
        const Platform::Vec3 lifted{from.x, from.y - GameData::CARD_RATIO * kf, 10 - GameData::DEPT - kf};
        // The run keeps its spacing at the target and ends TOTALCARD_INCOLLUM in front of the
        // landing depth, so it covers the pile it is shown on.
        const Platform::Vec3 target{to.x, to.y - GameData::CARD_RATIO * kf, to.z - (kf + GameData::TOTALCARD_INCOLLUM)};
        const Platform::Vec3 half = Platform::Lerp(lifted, target, 0.5f);
        EXPECT_NEAR(Where(code).x, half.x, 1e-3) << k;
        EXPECT_NEAR(Where(code).y, half.y, 1e-3) << k;
        EXPECT_NEAR(Where(code).z, half.z, 1e-3) << k;
    }
}

TEST_F(HintTest, NewGameDuringAHintStopsItAndGathersEveryCard) {
    table->ShowHint();
    // Well inside the first hint's 0.7 s, so the reset meets cards that are lifted and moving.
    Run(0.3f);
    table->ResetTable();
    EXPECT_TRUE(table->GetHintCards().empty());
    EXPECT_FALSE(CardOf(EIGHT).IsHintShown());
    Run(0.15f);
    for (int code = 0; code < GameData::NUMBER_CARD; ++code) {
        EXPECT_FLOAT_EQ(Where(code).x, model->PositionOrigin.x);
        EXPECT_FALSE(CardOf(code).IsFlip());
    }
}

TEST_F(UndoHintTest, NoHintWithCardsInTheStockPointsAtTheStock) {
    Layout layout;
    // A lone Four leaves no move between piles, and the other 51 cards go to the stock, so drawing
    // is the one thing left to suggest.
    layout.columns[0] = {C(4, 0)};
    Lay(layout);
    table->ShowHint();
    EXPECT_TRUE(Stock().IsHintShown());
    // With no card to slide, the sequence opens and closes within the call, so both button calls
    // are already there.
    EXPECT_EQ(play.hintButtons, (std::vector<bool>{false, true}));
    EXPECT_EQ(play.loses, 0);
    Tap(*StockPoint());
    EXPECT_FALSE(Stock().IsHintShown());
}

TEST_F(UndoHintTest, DeadEndShowsTheLosePopupAndBlocksEveryCard) {
    // A position without moves: all the open ranks are even, so none is one below another, and no
    // Ace is open to start a foundation.
    const int tops[] = {C(2, 0), C(4, 0), C(6, 0), C(8, 0), C(10, 0), C(12, 0), C(2, 1)};
    Layout layout;
    std::vector<int> rest;
    for (int code = 0; code < GameData::NUMBER_CARD; ++code)
        if (std::find(std::begin(tops), std::end(tops), code) == std::end(tops)) rest.push_back(code);
    for (int c = 0; c < GameData::NUMBER_COLLUM; ++c) {
        // The 45 other cards are dealt in turn: columns 0 to 2 get seven and columns 3 to 6 get
        // six.
        for (size_t i = c; i < rest.size(); i += GameData::NUMBER_COLLUM) layout.columns[c].push_back(rest[i]);
        // Counted before the open card is added, so exactly that card stays face up.
        layout.faceDown[c] = static_cast<int>(layout.columns[c].size());
        layout.columns[c].push_back(tops[c]);
    }
    Lay(layout);
    // Every card is named in a column, which leaves Lay nothing to put in the stock.
    ASSERT_TRUE(Stock().GetListCardResult().empty());
    table->ShowHint();
    EXPECT_EQ(play.loses, 1);
    for (int code = 0; code < GameData::NUMBER_CARD; ++code) EXPECT_FALSE(CardOf(code).IsInteractable());
    // The sequence still ends normally, which gives back the buttons and the stock under the popup.
    EXPECT_EQ(play.hintButtons, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Stock().IsDrawEnabled());
}

}  // namespace
}  // namespace TableTest
