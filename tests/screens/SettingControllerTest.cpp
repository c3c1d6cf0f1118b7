// The settings screen in the real main scene: draw three in the middle of a game, the sound switch on
// the global volume, the way back to where settings were opened from, and the card-touch gate.
#include <gtest/gtest.h>

#include <string>

#include "SettingsFixture.h"
#include "engine/Compute.h"
#include "engine/GameData.h"

namespace {

// Adds short views of which panel shows and of the draw pile to the main scene fixture. The tests
// go through the real buttons by name, then compare the panels, the stored preferences and the
// cards on the table. Preferences that matter at start-up are set before Launch.
class SettingControllerTest : public SettingsFixture {
protected:
    bool SettingsShown() const { return Screens::IsShown(settings->Setting); }
    bool PlayShown() const { return Screens::IsShown(play->PlayGame); }
    bool HomeShown() const { return Screens::IsShown(root->HomeController->Alpha); }
    size_t Waste() const { return table->GetCardDraw()->GetListCardDrawed().size(); }
    void TapStock() {
        // The stock is no button, so Tap cannot find it, and its place on the screen is looked up
        // by name. The wait lets the card land, because the pile is counted right after.
        const auto at = Screens::NamedPoint("stock");
        ASSERT_TRUE(at);
        TapAt(*at);
        Run(0.6f);  // the draw's flight
    }
};

TEST_F(SettingControllerTest, DrawThreeInTheMiddleOfAGameAppliesFromTheNextDraw) {
    rt.prefs.SetInt("GAME_MODE", 1);
    Launch();
    ASSERT_EQ(GameData::MODEDRAW, GameData::eModeDraw::OneCard);
    StartClassic();
    TapStock();
    ASSERT_EQ(Waste(), 1u);
    play->StartTimeCount();  // as the first touch of a card does
    Run(2);
    // A copy of the columns, so the comparison at the end is with the cards as they lay before
    // settings were opened.
    const PileLists columns = Compute::GetInstance()->GetAllCollums();
    const int moves = play->MoveCount();
    const int time = play->Time();
    ASSERT_GT(time, 0) << "the clock runs";

    ASSERT_TRUE(Tap("settings"));
    ASSERT_TRUE(SettingsShown());
    EXPECT_EQ(settings->OneDraw->sprite, settings->Checked);
    ASSERT_TRUE(Tap("settings.draw3"));
    EXPECT_EQ(rt.prefs.GetInt("GAME_MODE"), 3);
    EXPECT_EQ(GameData::MODEDRAW, GameData::eModeDraw::ThreeCard);
    EXPECT_EQ(settings->ThreeDraw->sprite, settings->Checked);
    EXPECT_EQ(settings->OneDraw->sprite, settings->Uncheck);
    ASSERT_TRUE(Tap("settings.back"));
    ASSERT_TRUE(PlayShown());

    TapStock();
    // One card from the first draw and three from this one. Changing the mode neither clears the
    // pile nor deals again.
    EXPECT_EQ(Waste(), 4u) << "the next draw takes three";
    EXPECT_EQ(Compute::GetInstance()->GetAllCollums(), columns) << "the columns stay as they were";
    // A draw counts as one move however many cards it turns, and the visit to settings adds none.
    EXPECT_EQ(play->MoveCount(), moves + 1);
    // Not an exact comparison, because the clock may have gone on during the taps and the draw.
    EXPECT_GE(play->Time(), time) << "the clock was not reset";
}

TEST_F(SettingControllerTest, TheSoundSwitchSetsTheGlobalVolumeAndIsStored) {
    Launch();
    EXPECT_EQ(rt.Audio().MasterVolume(), 1.f);
    ASSERT_TRUE(Tap("home.settings"));
    EXPECT_EQ(settings->SoundBtn->sprite, settings->SoundOn);

    ASSERT_TRUE(Tap("settings.sound"));
    EXPECT_EQ(rt.Audio().MasterVolume(), 0.f);
    // The key says whether sound is off, so "TRUE" goes with volume 0 and "FALSE" with volume 1.
    EXPECT_EQ(rt.prefs.GetString("IS_OFF_MUSIC"), "TRUE");
    EXPECT_EQ(settings->SoundBtn->sprite, settings->SoundOff);

    ASSERT_TRUE(Tap("settings.sound"));
    EXPECT_EQ(rt.Audio().MasterVolume(), 1.f);
    EXPECT_EQ(rt.prefs.GetString("IS_OFF_MUSIC"), "FALSE");
    EXPECT_EQ(settings->SoundBtn->sprite, settings->SoundOn);
}

TEST_F(SettingControllerTest, SoundStoredOffIsSilentFromTheStart) {
    rt.prefs.SetString("IS_OFF_MUSIC", "TRUE");
    Launch();
    // Checked before settings are opened, so the stored choice has to be applied at start and not
    // by the settings screen when it shows.
    EXPECT_EQ(rt.Audio().MasterVolume(), 0.f) << "silent before settings were ever opened";
    ASSERT_TRUE(Tap("home.settings"));
    EXPECT_EQ(settings->SoundBtn->sprite, settings->SoundOff);
}

TEST_F(SettingControllerTest, OpenedFromPlayTheWayBackThroughTheCardPacksReturnsToTheSameGame) {
    Launch();
    StartClassic();
    // Columns and stock are both copied now. Comparing them at the end, order included, tells the
    // same game from a new deal, which would have the same number of cards.
    const PileLists columns = Compute::GetInstance()->GetAllCollums();
    const auto stock = table->GetCardDraw()->GetListCardResult();

    ASSERT_TRUE(Tap("settings"));
    EXPECT_TRUE(SettingsShown());
    EXPECT_FALSE(PlayShown());
    // This flag decides where Back leads. It has to survive the visit to the card packs, or Back
    // would end at the home screen.
    EXPECT_TRUE(settings->IsPlayGame);
    EXPECT_FALSE(Config::IsClickCard);
    ASSERT_TRUE(Tap("settings.cardpacks"));
    EXPECT_FALSE(SettingsShown());
    EXPECT_TRUE(Screens::IsShown(picker->CardBackController));
    ASSERT_TRUE(Tap("cardpack.back"));
    EXPECT_TRUE(SettingsShown());
    EXPECT_TRUE(settings->IsPlayGame) << "the picker hands back where settings came from";
    ASSERT_TRUE(Tap("settings.back"));
    Run(1);

    EXPECT_TRUE(PlayShown());
    EXPECT_FALSE(SettingsShown());
    EXPECT_FALSE(HomeShown());
    EXPECT_EQ(settings->Setting->gameObject().LocalPosition(), Screens::PANEL_HIDDEN_AT);
    EXPECT_TRUE(Config::IsClickCard);
    EXPECT_EQ(Compute::GetInstance()->GetAllCollums(), columns);
    EXPECT_EQ(table->GetCardDraw()->GetListCardResult(), stock);
}

// The parameter comes through WithParamInterface because SettingControllerTest already derives
// from ::testing::Test, and TestWithParam would bring in a second copy of that base.
class SettingsFromHome : public SettingControllerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SettingsFromHome, BackReturnsHomeNotInAGame) {
    Launch();
    // Home keeps its own isPlayGame mark, which is set here. Settings opened from home must not
    // take it over, and the way back must clear it.
    if (GetParam()) {  // home reached from a game, so marked as in a game
        StartClassic();
        ASSERT_TRUE(Tap("back"));
        ASSERT_TRUE(root->HomeController->isPlayGame);
    }
    ASSERT_TRUE(Tap("home.settings"));
    EXPECT_TRUE(SettingsShown());
    EXPECT_FALSE(settings->IsPlayGame);
    EXPECT_FALSE(Config::IsClickCard);
    ASSERT_TRUE(Tap("settings.back"));
    Run(1);
    EXPECT_TRUE(HomeShown());
    EXPECT_FALSE(SettingsShown());
    EXPECT_FALSE(PlayShown());
    EXPECT_FALSE(root->HomeController->isPlayGame);
}

// Bool() gives false and then true, so the test runs once on a fresh home screen and once after
// leaving a game.
INSTANTIATE_TEST_SUITE_P(Home, SettingsFromHome, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterAGame" : "BeforeAnyGame"; });

}  // namespace
