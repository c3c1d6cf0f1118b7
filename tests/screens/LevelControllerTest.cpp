// A level button: what it shows once filled, and what a tap on it does.
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "screens/GameScenes.h"
#include "screens/HomeController.h"
#include "screens/PlayGameController.h"

namespace {

using LevelControllerTest = MapFixture;

// A locked level gives the click sound and changes nothing else: the map stays open and the root
// keeps level 0 and no map data.
TEST_F(LevelControllerTest, ALockedLevelOnlyClicks) {
    Start();
    Open();
    // Opening the map may have played sounds; clearing the list leaves the click's own.
    sound->played.clear();
    auto* locked = OnScreen().CurrentLevelList[1];
    ASSERT_TRUE(locked->IsLock);
    locked->OnThisLevelClick();
    EXPECT_EQ(sound->played, std::vector<std::string>{"Button"});
    EXPECT_TRUE(Screens::IsShown(map->Map));
    EXPECT_EQ(root->CurrentLevel, 0);
    EXPECT_EQ(root->CurrentMapData, nullptr);
}

// Levels count from 0 across all maps, while maps count from 1. With ten levels to a map, level 12
// is on map 12 / 10 + 1 = 2 at place 2, hence AllMapData[2][2], and the player sees it as 13.
TEST_F(LevelControllerTest, AnUnlockedLevelIsChosenAndTheMapCloses) {
    Start(Progress(5, 10, 12));
    Open();
    ASSERT_EQ(map->_currentLevel, 2);
    sound->played.clear();
    auto* level = OnScreen().CurrentLevelList[2];  // level 13, the first not won
    level->OnThisLevelClick();
    EXPECT_EQ(sound->played, std::vector<std::string>{"Button"});
    EXPECT_EQ(root->CurrentLevel, 12);
    EXPECT_EQ(root->CurrentMapData, root->AllMapData[2][2]);
    EXPECT_EQ(root->CurrentMap, 2);
    EXPECT_FALSE(Screens::IsShown(map->Map));
    // Closing the map also opens the card-touch gate, so the chosen game can be played.
    EXPECT_TRUE(Config::IsClickCard);
}

// Goes through the input system and hit test instead of calling the handler. Press and release
// fall in separate frames, and the place is read first because the tap closes the map.
TEST_F(LevelControllerTest, ATapOnTheButtonReachesIt) {
    Start(Progress(5, 10, 3));
    Open();
    auto* level = OnScreen().CurrentLevelList[3];
    const auto at = level->Button->ScreenRect().centre;
    rt.input.Press(at);
    rt.Frame(FRAME);
    rt.input.Release();
    rt.Frame(FRAME);
    EXPECT_EQ(root->CurrentLevel, 3);
    EXPECT_FALSE(Screens::IsShown(map->Map));
}

// One button is filled four times, so each filling must also undo the last. The index 24 counts
// from 0 and appears as 25 in both the label and the control name.
TEST_F(LevelControllerTest, FillingShowsTheNumberStarsAndCover) {
    Start();
    auto* button = map->MapBox1->CurrentLevelList[4];
    struct Case {
        int unlocked, stars;
        float cover;
    };
    // The order matters: two stars are followed by none and three by none, which shows that lit
    // stars go out again, and the cover goes on and then off.
    for (const Case c : {Case{1, 2, 0}, Case{0, 0, 1}, Case{1, 3, 0}, Case{1, 0, 0}}) {
        button->InitData(std::make_shared<MapData>(5, c.unlocked, c.stars, 100), 24);
        EXPECT_EQ(button->LevelText->text, "25");
        EXPECT_EQ(button->Level, 24);
        EXPECT_EQ(button->Star, c.stars);
        EXPECT_EQ(button->Block->color.a, c.cover);
        // Stars light from the left: with 2 stars, k = 0 and 1 are opaque and k = 2 is
        // transparent.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(button->StarList[k]->color.a, k < c.stars ? 1.0f : 0.0f);
        EXPECT_EQ(button->Button->controlName, "map.level.25");
    }
}

// The template itself serves as the first button, so a page of ten holds nine clones. Each must be
// a child of its own page and have its own stars and cover.
TEST_F(LevelControllerTest, EveryPageHasLevelPerMapButtonsClonedFromItsTemplate) {
    Start();
    for (auto* page : {map->MapBox1, map->MapBox2}) {
        ASSERT_EQ(page->CurrentLevelList.size(), 10u);
        EXPECT_EQ(&page->CurrentLevelList[0]->gameObject(), page->Template);
        for (auto* b : page->CurrentLevelList) {
            EXPECT_EQ(b->gameObject().Parent(), &page->gameObject());
            EXPECT_EQ(b->StarList.size(), 3u);
            ASSERT_NE(b->Block, nullptr);
        }
    }
    // Ten distinct places on the page.
    const auto& list = map->MapBox1->CurrentLevelList;
    // Clones left at the template's place would coincide, so each pair is compared once.
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            EXPECT_NE(list[i]->gameObject().LocalPosition(), list[j]->gameObject().LocalPosition()) << i << "," << j;
}

// The real main scene with a classic game under way, then back to the home screen and into the arcade
// map.
class LevelOnPlayScreenTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1 / 60.f;

    // The order follows a player's path. The preference is stored before the scene loads, so that
    // its start handlers find it. The load is asynchronous and the loading bar takes a second, so
    // the root is read after 1.2 seconds. The classic game then gets three seconds to deal before
    // the way back to home and into the arcade map.
    LevelOnPlayScreenTest() {
        rt.SetText(std::make_unique<Platform::Sdl::SdlText>());
        rt.SetAudio(std::make_unique<Platform::NullAudioDevice>());
        rt.prefs.SetString("IS_SHOW_TUTORIAL", "true");
        Screens::RegisterScenes(rt.world, {});
        rt.world.LoadSceneAsync(Screens::MAIN_SCENE);
        Run(1.2f);
        root = SceneManager::instance;
        play = root->PlayGameController;
        map = root->MapController;
        root->HomeController->OnButtonClassisClick();
        Run(3);
        play->OnButtonBackClick();
        root->HomeController->OnButtonArcadeClick();
    }

    void Run(float seconds) {
        // Adding a half rounds to the nearest frame; without it, a product just under a whole
        // number would lose one.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) rt.Frame(FRAME);
    }

    // Declared before the pointers, which refer to objects in its world and are filled in once the
    // main scene is up.
    Platform::Runtime rt{Platform::RuntimeOptions{{}, 5}};
    PlayGameController* play = nullptr;
    MapController* map = nullptr;
    SceneManager* root = nullptr;
};

// A game is already under way when the level is chosen, so the play screen must start over and not
// resume.
TEST_F(LevelOnPlayScreenTest, ChoosingALevelDealsAFreshGameOnThePlayScreen) {
    ASSERT_TRUE(play->isPlayGame);
    ASSERT_TRUE(Screens::IsShown(map->Map));
    // A count of 7 stands for the old game; reading 0 afterwards proves that a new deal reset it.
    play->SetMoveCount(7);
    Run(0.6f);
    map->PageOnScreen()->CurrentLevelList[0]->OnThisLevelClick();
    EXPECT_TRUE(Screens::IsShown(play->PlayGame));
    EXPECT_FALSE(Screens::IsShown(map->Map));
    EXPECT_EQ(play->MoveCount(), 0);
    EXPECT_EQ(root->CurrentLevel, 0);
    // Level 0 is the first place on map 1, since maps count from 1 and places from 0.
    EXPECT_EQ(root->CurrentMapData, root->AllMapData[1][0]);
}

}  // namespace
