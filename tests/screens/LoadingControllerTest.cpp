// The main scene's loading bar: shown by the root at start, full after one second, then hidden, and the
// home screen opens as not in a game.
#include <gtest/gtest.h>

#include "FrontScreensFixture.h"
#include "screens/HomeController.h"
#include "screens/HomeScreenBuilder.h"
#include "screens/LoadingBarBuilder.h"
#include "screens/LoadingController.h"
#include "screens/PanelView.h"

namespace {

using FrontTests::Scene;

TEST(LoadingControllerTest, FillsInOneSecondThenOpensHomeAsNotInAGame) {
    Scene s;
    auto& root = s.AddRoot();
    auto& home = Screens::BuildHomeScreen(*s.canvas, s.Art());
    auto& loading = Screens::BuildLoadingBar(*s.canvas, s.Art());
    root.HomeController = &home;
    root.LoadingController = &loading;
    home.isPlayGame = true;
    s.Frames();  // the root's start handler shows the bar and hides home
    EXPECT_TRUE(Screens::IsShown(loading.Loading));
    EXPECT_EQ(loading.Loading->gameObject().LocalPosition(), (Platform::Vec3{0, 0, 0}));
    EXPECT_FALSE(Screens::IsShown(home.Alpha));

    s.Run(0.5f);
    EXPECT_NEAR(loading.Fill(), 0.5f, 0.05f);
    EXPECT_TRUE(Screens::IsShown(loading.Loading));
    EXPECT_FALSE(Screens::IsShown(home.Alpha));

    s.Run(0.55f);
    EXPECT_EQ(loading.Fill(), 1.0f);
    EXPECT_FALSE(Screens::IsShown(loading.Loading));
    EXPECT_FALSE(loading.Loading->catchTouches);
    EXPECT_EQ(loading.Loading->gameObject().LocalPosition(), Screens::PANEL_HIDDEN_AT);
    EXPECT_TRUE(Screens::IsShown(home.Alpha));
    EXPECT_FALSE(home.isPlayGame);
    EXPECT_FALSE(Config::IsClickCard) << "home closes the gate";
}

TEST(LoadingControllerTest, TheBarCatchesTouchesWhileItLoads) {
    Scene s;
    auto& root = s.AddRoot();
    auto& home = Screens::BuildHomeScreen(*s.canvas, s.Art());
    auto& loading = Screens::BuildLoadingBar(*s.canvas, s.Art());
    root.HomeController = &home;
    root.LoadingController = &loading;
    s.Frames();
    // Home lies beneath, parked off screen and shown only once the bar is done.
    home.ShowHome(false);
    ASSERT_TRUE(s.Tap("home.rate"));
    EXPECT_TRUE(s.opened.empty()) << "the bar in front takes the tap";
}

}  // namespace
