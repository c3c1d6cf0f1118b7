// The result popup in the real main scene: arcade stars by time, the level number and its cap, the rate
// offer every twentieth level, the classic best times shown before the new one is stored, Retry and
// Next, and the card-touch gate.
#include <gtest/gtest.h>

#include <string>

#include "SettingsFixture.h"
#include "screens/PopUpRateController.h"
#include "screens/UserProgress.h"

namespace {

const std::string& RATE_KEY = PopUpRateController::KEY_IS_CLICK_RATE;

struct ClockCase {
    int time;
    const char* top;
    const char* yours;
};

// Each ClockCase runs as a test of its own, so one wrong text does not hide the others.
class ResultTexts : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ResultTexts, WriteWholeMinutesAndTwoDigitSeconds) {
    EXPECT_EQ(PopupController::TopText(1, GetParam().time), GetParam().top);
    EXPECT_EQ(PopupController::YourTimeText(GetParam().time), GetParam().yours);
}

// The cases cover zero, a padded second (65 is 1 * 60 + 5, so "1:05"), 127 as "2:07", and
// two-digit minutes (600 is "10:00"). The lambda names each case by its time, such as "65s",
// because gtest wants unique names made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Clock, ResultTexts,
                         ::testing::Values(ClockCase{0, "TOP 1   0:00s", "Your Time : 0:00s"},
                                           ClockCase{65, "TOP 1   1:05s", "Your Time : 1:05s"},
                                           ClockCase{127, "TOP 1   2:07s", "Your Time : 2:07s"},
                                           ClockCase{600, "TOP 1   10:00s", "Your Time : 10:00s"}),
                         [](const auto& info) { return std::to_string(info.param.time) + "s"; });

class PopupControllerTest : public SettingsFixture {
protected:
    bool RateShown() const { return Screens::IsShown(root->PopUpRateController->Alpha); }
    // The celebration runs out into a fresh deal.
    void FinishCelebration() {
        // Ten seconds are 600 frames, enough for the animation to end and the next deal to land. A
        // full deal leaves 52 - 28 = 24 cards in the stock. The ASSERT leaves only this helper
        // when it fails, and the calling test goes on.
        Run(10);
        ASSERT_FALSE(table->isShowAnimation);
        EXPECT_EQ(play->MoveCount(), 0);
        EXPECT_EQ(table->GetCardDraw()->GetListCardResult().size(), 24u);
    }
    int StarsShown() const {
        int n = 0;
        for (auto* star : popup->Star) n += star->ActiveSelf() ? 1 : 0;
        return n;
    }
};

// One launch serves every case. Win sets the clock and shows the result directly, and HidePopup
// closes it without going through Next, so the level stays at 3 throughout.
TEST_F(PopupControllerTest, ArcadeStarsFollowTheTimeThresholds) {
    Launch();
    StartArcade(3);
    struct Case {
        int time, stars;
    };
    // The times sit on both sides of each threshold: 119 and 120, then 179 and 180. The 0 after
    // the one-star 180 checks that stars put out earlier come on again.
    for (const Case c : {Case{119, 3}, Case{120, 2}, Case{179, 2}, Case{180, 1}, Case{0, 3}, Case{5000, 1}}) {
        SCOPED_TRACE(c.time);
        Win(c.time);
        EXPECT_EQ(StarsShown(), c.stars);
        EXPECT_TRUE(popup->Star[0]->ActiveSelf()) << "the first star always shows";
        EXPECT_TRUE(popup->Stars->ActiveSelf());
        EXPECT_TRUE(popup->Retry->gameObject().ActiveSelf());
        EXPECT_FALSE(popup->TopScore->ActiveSelf());
        EXPECT_EQ(popup->Level->text, "Level 3");
        popup->HidePopup();
        EXPECT_EQ(StarsShown(), 0) << "closing puts every star out";
    }
}

TEST_F(PopupControllerTest, TheLevelNumberCountsOverAllMapsUpToTheLast) {
    rt.prefs.SetInt(RATE_KEY, 1);  // no rate offer in the way
    Launch();
    StartArcade(1);
    struct Case {
        int currentLevel;
        const char* text;
    };
    // CurrentLevel counts from 0 and the label from 1, so 6 reads "Level 7" and 49 reads "Level
    // 50". With five maps of ten levels there is nothing beyond 50, and 50 and 73 both stay at the
    // cap.
    for (const Case c : {Case{0, "Level 1"}, Case{6, "Level 7"}, Case{10, "Level 11"}, Case{49, "Level 50"},
                         Case{50, "Level 50"}, Case{73, "Level 50"}}) {
        SCOPED_TRACE(c.currentLevel);
        // Only the running index changes here. CurrentMap and CurrentMapData still point at level
        // 1, so the label has to come from CurrentLevel.
        root->CurrentLevel = c.currentLevel;
        Win(100);
        EXPECT_EQ(popup->Level->text, c.text);
        popup->HidePopup();
    }
}

TEST_F(PopupControllerTest, TheRateOfferComesEveryTwentiethLevelUntilThePlayerRates) {
    rt.app.SetUrlOpener([](const std::string&) { return true; });
    Launch();
    StartArcade(1);
    // The popup of the win before is still open when the next one starts, so it is closed first.
    // On the first call nothing is open and HidePopup has to cope with that.
    auto winLevel = [&](int level) {
        popup->HidePopup();
        root->CurrentLevel = level - 1;
        Win(100);
        EXPECT_TRUE(PopupShown()) << "the result popup stays under the offer";
    };
    // 19 and 21 lie right beside a multiple of twenty, and 50 is the last level but no multiple,
    // so none of them brings the offer.
    for (int level : {19, 21, 50}) {
        SCOPED_TRACE(level);
        winLevel(level);
        EXPECT_FALSE(RateShown());
    }
    winLevel(20);
    ASSERT_TRUE(RateShown());
    ASSERT_TRUE(Tap("rate.notnow"));
    EXPECT_FALSE(RateShown());
    // The fallback of -1 tells a stored 0 from a missing key. Not now must leave the 0, because
    // the next offer depends on it.
    EXPECT_EQ(rt.prefs.GetInt(RATE_KEY, -1), 0);

    winLevel(40);
    ASSERT_TRUE(RateShown()) << "Not now asks again at the next such level";
    ASSERT_TRUE(Tap("rate.rate"));
    EXPECT_FALSE(RateShown());
    EXPECT_EQ(rt.prefs.GetInt(RATE_KEY, -1), 1);

    // These are the same two levels that brought the offer above, so only the stored 1 can be what
    // holds it back now.
    for (int level : {20, 40}) {
        SCOPED_TRACE(level);
        winLevel(level);
        EXPECT_FALSE(RateShown()) << "never again after Rate";
    }
}

TEST_F(PopupControllerTest, ClassicShowsTheBestTimesFromBeforeThisWin) {
    Launch();  // a first run: three empty best times
    StartClassic();
    // These are copies, taken before any win, because the labels are written again each time the
    // popup opens.
    const std::string empty1 = popup->Top[0]->text, empty2 = popup->Top[1]->text;
    EXPECT_EQ(empty1, "TOP 1   --:--");

    Win(75);
    EXPECT_FALSE(popup->Retry->gameObject().ActiveSelf());
    EXPECT_TRUE(popup->TopScore->ActiveSelf());
    EXPECT_FALSE(popup->Stars->ActiveSelf());
    EXPECT_EQ(popup->Top[0]->text, empty1) << "the new time enters only after the lines are written";
    EXPECT_EQ(popup->YourScore->text, "Your Time : 1:15s");
    // 10000 marks an empty place, and the list runs from the fastest time up. The win itself has
    // stored 75 by now, before any button is tapped.
    EXPECT_EQ(root->GetTopScore(), (std::vector<int>{75, 10000, 10000}));

    ASSERT_TRUE(Tap("result.next"));
    EXPECT_FALSE(PopupShown());
    // Were the time entered again by Next, the list would read 75, 75, 10000.
    EXPECT_EQ(root->GetTopScore(), (std::vector<int>{75, 10000, 10000})) << "Next stores nothing more";
    FinishCelebration();

    // 200 seconds is 3 * 60 + 20. The popup shows the list as it stood before, with 75 alone, and
    // then 200 takes second place in the store.
    Win(200);
    EXPECT_EQ(popup->Top[0]->text, "TOP 1   1:15s");
    EXPECT_EQ(popup->Top[1]->text, empty2) << "an empty entry is not shown";
    EXPECT_EQ(popup->YourScore->text, "Your Time : 3:20s");
    EXPECT_EQ(root->GetTopScore(), (std::vector<int>{75, 200, 10000}));
}

TEST_F(PopupControllerTest, ClassicNextStartsTheCelebrationWithTouchableCards) {
    Launch();
    StartClassic();
    Win(90);
    ASSERT_TRUE(Tap("result.next"));
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(Config::IsClickCard);
    // Tap runs only two frames, so the celebration is still going when this is checked.
    EXPECT_TRUE(table->isShowAnimation);
}

TEST_F(PopupControllerTest, ArcadeRetryKeepsTheLevelAndStoresNothing) {
    Launch();
    StartArcade(7);
    // Taken after Launch, because the first run writes the default progress and an earlier copy
    // would differ for that reason.
    const std::string progress = rt.prefs.GetString(SceneManager::USER_DATA);
    Win(100);
    ASSERT_TRUE(Tap("result.retry"));
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(Config::IsClickCard);
    EXPECT_TRUE(table->isShowAnimation) << "Retry starts the celebration";
    EXPECT_EQ(root->CurrentLevel, 6);
    EXPECT_EQ(rt.prefs.GetString(SceneManager::USER_DATA), progress);
    EXPECT_FALSE(rt.prefs.HasKey(SceneManager::LEVEL_MAX));
    // StartArcade took this record from AllMapData, so stars written to it would show up here even
    // if they were never saved.
    EXPECT_EQ(root->CurrentMapData->Star, 0);

    FinishCelebration();  // the same level is dealt again
    Win(100);
    EXPECT_EQ(popup->Level->text, "Level 7");
}

TEST_F(PopupControllerTest, ArcadeNextStoresTheWinAndMovesToTheNextLevel) {
    Launch();
    // Level 10 has index 9, which is map 9 / 10 + 1 = 1, record 9. After Next the index is 10,
    // which is map 2, record 0.
    StartArcade(10);  // the last level of map 1
    Win(100);
    ASSERT_TRUE(Tap("result.next"));
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(table->isShowAnimation);
    EXPECT_EQ(root->CurrentLevel, 10);
    ASSERT_NE(root->CurrentMapData, nullptr);
    EXPECT_EQ(root->CurrentMap, 2);
    EXPECT_EQ(root->CurrentMapData->Level, 1) << "the first level of map 2 is played next";

    // Parsing the stored text checks what a later launch would read, not just what is in memory.
    // Maps are keyed from 1, while the levels in a map are indexed from 0, so at(1).at(9) is level
    // 10.
    const auto stored = UserProgress::Parse(rt.prefs.GetString(SceneManager::USER_DATA));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at(1).at(9)->Star, 3);
    EXPECT_EQ(stored->at(1).at(9)->Score, PlayGameController::ArcadeResult(100).score);
    EXPECT_FALSE(stored->at(2).at(0)->IsLock);
    EXPECT_EQ(rt.prefs.GetInt(SceneManager::LEVEL_MAX), 10);
}

TEST_F(PopupControllerTest, TheOpenPopupSitsAboveTheCentreAndClosesTheGate) {
    Launch();
    StartClassic();
    // The gate has to be open beforehand, or finding it closed after the win would prove nothing.
    ASSERT_TRUE(Config::IsClickCard);
    Win(60);
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(popup->Alpha->catchTouches);
    EXPECT_EQ(popup->Alpha->gameObject().LocalPosition(), (Platform::Vec3{0, 156, 0}));
    EXPECT_FALSE(Config::IsClickCard);

    play->NewGame();
    EXPECT_TRUE(PopupShown()) << "New game does nothing while the popup is open";

    // Closing undoes all that opening did: touches, place and gate. The inner Panel stays active,
    // so the next opening only has to show the group around it.
    popup->HidePopup();
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(popup->Alpha->catchTouches);
    EXPECT_EQ(popup->Alpha->gameObject().LocalPosition(), Screens::PANEL_HIDDEN_AT);
    EXPECT_TRUE(Config::IsClickCard);
    EXPECT_TRUE(popup->Panel->ActiveSelf());
    EXPECT_FALSE(popup->TopScore->ActiveSelf());
}

}  // namespace
