// The play screen: labels, the clock, the buttons' gate and pressability, hints, the automatic finish,
// the lose popup and the developer keys.
#include <gtest/gtest.h>

#include "PlayScreenFixture.h"
#include "screens/PanelView.h"
#include "screens/PopupController.h"

namespace {

struct LabelCase {
    int value;
    const char* text;
};

class TimeLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(TimeLabels, ShowWholeMinutesAndTwoDigitSeconds) {
    EXPECT_EQ(PlayGameController::TimeLabel(GetParam().value), GetParam().text);
}

// The minutes are not turned into hours and may outgrow two digits: 6000 / 60 = 100 gives
// "100:00". The seconds are the remainder, padded with a zero, so 65 gives "01:05".
INSTANTIATE_TEST_SUITE_P(Clock, TimeLabels,
                         ::testing::Values(LabelCase{0, "Time 00:00"}, LabelCase{59, "Time 00:59"},
                                           LabelCase{60, "Time 01:00"}, LabelCase{65, "Time 01:05"},
                                           LabelCase{6000, "Time 100:00"}));

TEST(MoveLabel, ReadsMoveColonCount) { EXPECT_EQ(PlayGameController::MoveLabel(12), "Move : 12"); }

using PlayGameControllerTest = PlayScreenFixture;

TEST_F(PlayGameControllerTest, TheDealEndsWithTheButtonsOnAndTheCountersAtZero) {
    // Stops the test here if the fixture has no play screen, since every line below follows this
    // pointer.
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->m_NewGame->interactable && play->m_Hint->interactable && play->m_Undo->interactable);
    EXPECT_EQ(play->MoveText->text, "Move : 0");
    EXPECT_EQ(play->TimeText->text, "Time 00:00");
    EXPECT_EQ(play->UndoText->text, "Undo");
}

TEST_F(PlayGameControllerTest, TheClockTicksOnceASecondFromItsStartAndOnlyOnce) {
    play->StartTimeCount();
    play->StartTimeCount();  // a second start must not double its speed
    Run(0.1f);
    // Two clocks running side by side would already show 2 here, and 8 after the next three
    // seconds instead of 4.
    EXPECT_EQ(play->Time(), 1);  // the first tick comes at once
    Run(3);
    EXPECT_EQ(play->Time(), 4);
    EXPECT_EQ(play->TimeText->text, "Time 00:04");
    // Switching the buttons off also halts the clock: three more seconds leave it at 4.
    play->ActiveUI(false);
    Run(3);
    EXPECT_EQ(play->Time(), 4);
    EXPECT_FALSE(play->m_NewGame->interactable || play->m_Hint->interactable || play->m_Undo->interactable);
    // Brings back Hint and Undo only; New Game stays off until the whole set is enabled again.
    play->ActiveHintButton(true);
    EXPECT_TRUE(play->m_Hint->interactable && play->m_Undo->interactable);
    EXPECT_FALSE(play->m_NewGame->interactable);
}

TEST_F(PlayGameControllerTest, HintPressesAreCountedInFivesOnlyWhileTheGateIsOpen) {
    for (int i = 0; i < 3; ++i) play->Hint();
    EXPECT_EQ(play->countHint, 3);
    // A press with the gate closed must not count. Three before and two after make five, so
    // counting this one would leave 1 at the end instead of 0.
    Config::IsClickCard = false;
    play->Hint();
    EXPECT_EQ(play->countHint, 3);
    Config::IsClickCard = true;
    play->Hint();
    play->Hint();
    EXPECT_EQ(play->countHint, 0);  // the fifth press checks for an advertisement and starts over
}

TEST_F(PlayGameControllerTest, ButtonsThatNeedTheGateDoNothingWhileItIsClosed) {
    Config::IsClickCard = false;
    const int moves = play->MoveCount();
    play->Undo();
    play->NewGame();
    // Gives a deal or an undo that starts with a delay the time to show up before the checks.
    Run(1);
    EXPECT_EQ(play->MoveCount(), moves);
    EXPECT_FALSE(table->ChiaBai);
}

TEST_F(PlayGameControllerTest, DismissedAutoFinishTurnsUndoIntoAutoWhichFinishesAndWins) {
    play->ShowAutoWin();
    EXPECT_TRUE(play->AutoWinPopUp->ActiveSelf());
    EXPECT_FALSE(play->m_Undo->interactable);
    // Closing the popup does not finish the game. It sets isAuto and renames the Undo button,
    // whose next press then runs the automatic finish instead of taking back a move.
    play->HideAutoPopUp();
    EXPECT_FALSE(play->AutoWinPopUp->ActiveSelf());
    EXPECT_TRUE(play->isAuto);
    EXPECT_EQ(play->UndoText->text, "Auto");
    play->Undo();
    Run(1.2f);
    ASSERT_TRUE(Screens::IsShown(play->PopupController->Alpha)) << "the win opens the result popup";
    // The table's animation waits for the popup: it is still off while the result shows and begins
    // with the press on Next.
    EXPECT_FALSE(table->isShowAnimation);
    play->PopupController->OnButtonNextClick();
    EXPECT_TRUE(table->isShowAnimation);
    EXPECT_TRUE(play->m_NewGame->interactable);
}

TEST_F(PlayGameControllerTest, TheLosePopupBlocksTheButtonsAndItsButtonDealsAgain) {
    play->ShowLose();
    EXPECT_TRUE(play->LosePopUp->ActiveSelf());
    EXPECT_FALSE(play->m_Hint->interactable || play->m_NewGame->interactable);
    play->RunLose();
    EXPECT_FALSE(play->LosePopUp->ActiveSelf());
    // The new deal needs time to run. Only after it is New Game pressable again and the draw pile
    // back at 24 cards.
    Run(3);
    EXPECT_EQ(play->MoveCount(), 0);
    EXPECT_TRUE(play->m_NewGame->interactable);
    EXPECT_EQ(table->GetCardDraw()->GetListCardResult().size(), 24u);
}

TEST_F(PlayGameControllerTest, ANewGameBringsEveryCounterAndLabelBackToTheStart) {
    // The clock, the move count and the Auto label are all moved off their start values first,
    // otherwise the checks would pass without any reset.
    play->StartTimeCount();
    play->SetMoveCount(9);
    play->HideAutoPopUp();
    Run(2);
    play->NewGame();
    EXPECT_EQ(play->Time(), 0);
    EXPECT_EQ(play->MoveCount(), 0);
    EXPECT_FALSE(play->isAuto);
    EXPECT_EQ(play->UndoText->text, "Undo");
    Run(3);
    EXPECT_EQ(play->Time(), 0);  // the clock waits for the first touch of the new deal
}

TEST_F(PlayGameControllerTest, SpaceWinsOnlyWithDeveloperKeys) {
    // The same key and the same wait as below, with devKeys still at its default, so that the flag
    // is the only difference between the two halves.
    rt.input.Key("space");
    Run(2);
    EXPECT_FALSE(Screens::IsShown(play->PopupController->Alpha));
    play->devKeys = true;
    rt.input.Key("space");
    Run(2);
    EXPECT_TRUE(Screens::IsShown(play->PopupController->Alpha));
}

}  // namespace
