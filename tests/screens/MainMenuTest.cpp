// The main menu: shown and hidden without touching the card-touch gate; Start leads to the home screen
// as not in a game, Settings away from it.
#include <gtest/gtest.h>

#include "FrontScreensFixture.h"
#include "screens/HomeController.h"
#include "screens/HomeScreenBuilder.h"
#include "screens/MainMenuBuilder.h"
#include "screens/MainMenuController.h"
#include "screens/PanelView.h"

namespace {

using FrontTests::Scene;

// Puts the home screen and the main menu on one canvas and joins them through the SceneManager.
// The root's two controller fields are filled before Frames() runs, so whatever the components do
// in that first frame already finds both screens.
struct MenuScene : Scene {
    MenuScene() {
        root = &AddRoot();
        home = &Screens::BuildHomeScreen(*canvas, Art());
        menu = &Screens::BuildMainMenu(*canvas, Art());
        root->HomeController = home;
        root->MainMenuController = menu;
        Frames();
    }
    SceneManager* root = nullptr;
    HomeController* home = nullptr;
    MainMenuController* menu = nullptr;
};

TEST(MainMenuTest, HiddenWhenBuiltAndLeavesTheGateAlone) {
    MenuScene s;
    EXPECT_FALSE(Screens::IsShown(s.menu->HomeMenu));
    // Runs with the gate open and closed, because with one value alone a ShowHome or HideHome that
    // wrote that same value would go unnoticed.
    for (bool gate : {true, false}) {
        Config::IsClickCard = gate;
        s.menu->ShowHome();
        EXPECT_TRUE(Screens::IsShown(s.menu->HomeMenu));
        EXPECT_EQ(Config::IsClickCard, gate);
        s.menu->HideHome();
        EXPECT_FALSE(Screens::IsShown(s.menu->HomeMenu));
        EXPECT_EQ(Config::IsClickCard, gate);
    }
}

TEST(MainMenuTest, StartOpensHomeAsNotInAGame) {
    MenuScene s;
    // Set to true first, so that the false at the end shows that Start cleared it.
    s.home->isPlayGame = true;
    s.menu->ShowHome();
    ASSERT_TRUE(s.Tap("mainmenu.start"));
    EXPECT_FALSE(Screens::IsShown(s.menu->HomeMenu));
    EXPECT_TRUE(Screens::IsShown(s.home->Alpha));
    EXPECT_FALSE(s.home->isPlayGame);
}

TEST(MainMenuTest, SettingsClosesTheMenuWithoutOpeningHome) {
    MenuScene s;
    s.menu->ShowHome();
    ASSERT_TRUE(s.Tap("mainmenu.settings"));
    EXPECT_FALSE(Screens::IsShown(s.menu->HomeMenu));
    // Nothing else in this scene shows the home screen, so a visible Alpha here could only come
    // from the Settings tap.
    EXPECT_FALSE(Screens::IsShown(s.home->Alpha));
}

}  // namespace
