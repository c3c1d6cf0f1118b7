// The front screens laid out at a small and a large phone size and on a short, wide screen: every
// control of a screen lies on the screen and no two overlap. With FRONT_SHOT_DIR set, each screen is
// also saved there as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FrontScreensFixture.h"
#include "platform/DrawList.h"
#include "platform/SoftwareRenderer.h"
#include "platform/sdl/SdlPng.h"
#include "screens/ExitController.h"
#include "screens/ExitDialogBuilder.h"
#include "screens/HomeController.h"
#include "screens/HomeScreenBuilder.h"
#include "screens/LoadingBarBuilder.h"
#include "screens/LoadingController.h"
#include "screens/LoadingSceneBuilder.h"
#include "screens/MainMenuBuilder.h"
#include "screens/MainMenuController.h"
#include "screens/PopUpRateController.h"
#include "screens/RatePopupBuilder.h"
#include "screens/Tutorial.h"
#include "screens/TutorialBuilder.h"

namespace {

using FrontTests::Scene;
using Platform::Vec2;

// The parameter is the screen size in pixels. Each test builds its scene at that size, and the
// helpers use the same size for the bounds, the picture and its file name.
class HomeScreensLayoutTest : public ::testing::TestWithParam<Vec2> {
protected:
    std::string SizeName() const {
        return std::to_string(static_cast<int>(GetParam().x)) + "x" + std::to_string(static_cast<int>(GetParam().y));
    }

    // Every control of the screen (its panel's name, then a dot) that can be pressed now: inside the
    // screen, apart from each other.
    void ExpectControlsFit(const Scene& s, const std::string& screen, const std::string& panel) {
        SCOPED_TRACE(screen + " at " + SizeName());
        std::vector<const Platform::UiButton*> buttons;
        s.rt.world.ForEach<Platform::UiButton>([&](const Platform::UiButton& b) {
            // The trailing dot keeps a panel from matching another whose name merely begins the
            // same way. The other conditions drop buttons that are switched off or lie in a hidden
            // group, since those may share places with visible ones.
            if (b.controlName.rfind(panel + ".", 0) == 0 && b.Pressable() && b.GroupCatchesTouches() &&
                b.GroupAlpha() > 0)
                buttons.push_back(&b);
        });
        // With an empty list the loops below would check nothing and the test would pass.
        EXPECT_FALSE(buttons.empty());
        const Vec2 screenSize = GetParam();
        for (size_t i = 0; i < buttons.size(); ++i) {
            // A rectangle is held as centre and full size, so each edge is half a size away from
            // the centre.
            const Platform::Rect r = buttons[i]->ScreenRect();
            EXPECT_GE(r.centre.x - r.size.x / 2, 0) << buttons[i]->controlName;
            EXPECT_LE(r.centre.x + r.size.x / 2, screenSize.x) << buttons[i]->controlName;
            EXPECT_GE(r.centre.y - r.size.y / 2, 0) << buttons[i]->controlName;
            EXPECT_LE(r.centre.y + r.size.y / 2, screenSize.y) << buttons[i]->controlName;
            // Starting at i + 1 compares each pair once and no button with itself.
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                const Platform::Rect o = buttons[j]->ScreenRect();
                // Two rectangles are clear of each other when their centres are at least half the
                // summed sizes apart on either axis. Widths of 100 and 60 need 80 between centres;
                // exactly 80 means touching edges, which is accepted.
                const bool apart = std::abs(r.centre.x - o.centre.x) >= (r.size.x + o.size.x) / 2 ||
                                   std::abs(r.centre.y - o.centre.y) >= (r.size.y + o.size.y) / 2;
                EXPECT_TRUE(apart) << buttons[i]->controlName << " overlaps " << buttons[j]->controlName;
            }
        }
        // The checks above do not stop the test, so a failing layout is still drawn and can be
        // looked at.
        Shoot(s, screen);
    }

    // Draws the world without a window into an image of the screen's size and saves it under a
    // name such as "home_600x960.png". Without the environment variable it returns before any
    // drawing.
    void Shoot(const Scene& s, const std::string& screen) const {
        const char* dir = std::getenv("FRONT_SHOT_DIR");
        if (!dir) return;
        const Vec2 size = GetParam();
        Platform::Image frame(static_cast<int>(size.x), static_cast<int>(size.y));
        Platform::SoftwareRenderer renderer;
        renderer.Draw(Platform::CollectDrawList(s.rt.world), frame.Pixels(), frame.Width(), frame.Height(),
                      frame.Width());
        std::string error;
        const auto file = std::filesystem::path(dir) / (screen + "_" + SizeName() + ".png");
        EXPECT_TRUE(Platform::Sdl::SavePng(frame, file, error)) << error;
    }
};

// One scene carries all the screens, opened in turn. A screen is hidden before the next is shown
// so that it stays out of the next picture; the exit dialog is the exception and is shown over an
// open home.
TEST_P(HomeScreensLayoutTest, EveryFrontScreenFitsItsControls) {
    Scene s(GetParam());
    auto& root = s.AddRoot();
    auto& home = Screens::BuildHomeScreen(*s.canvas, s.Art());
    auto& menu = Screens::BuildMainMenu(*s.canvas, s.Art());
    auto& rate = Screens::BuildRatePopup(*s.canvas, s.Art());
    auto& tutorial = Screens::BuildTutorial(*s.canvas, s.Art());
    auto& exit = Screens::BuildExitDialog(*s.canvas, s.Art());
    auto& loading = Screens::BuildLoadingBar(*s.canvas, s.Art());
    // Both references must be set before the first frame, where the root starts the loading bar
    // and hides home.
    root.HomeController = &home;
    root.LoadingController = &loading;
    s.Frames();
    // The bar takes one second, so 0.4 seconds catches it partly filled. The further second below
    // carries it past the end, when home opens by itself.
    s.Run(0.4f);
    Shoot(s, "loading");
    s.Run(1);
    ExpectControlsFit(s, "home", "home");

    home.HideHome();
    menu.ShowHome();
    ExpectControlsFit(s, "mainmenu", "mainmenu");
    menu.HideHome();

    // Home is left open under the dialog, but the "exit" prefix keeps its buttons out of the
    // overlap check.
    home.ShowHome(false);
    exit.ShowExit();
    s.Frames();
    ExpectControlsFit(s, "exit", "exit");
    exit.HideExit();
    home.HideHome();

    rate.ShowPopUpRate();
    s.Frames();
    ExpectControlsFit(s, "rate", "rate");
    rate.HidePopUpRate();

    tutorial.Show();
    s.Frames();
    ExpectControlsFit(s, "tutorial_rules", "tutorial");
    // Both pages belong to the "tutorial" panel, so the prefix stays the same and the screen name
    // alone separates the two pictures.
    tutorial.NextPage();
    ExpectControlsFit(s, "tutorial_controls", "tutorial");
}

// The start-up scene is built by its own builder and needs no root. After 1.5 seconds its texts
// are compared with the top and bottom of the screen.
TEST_P(HomeScreensLayoutTest, StartUpScene) {
    Scene s(GetParam());
    Screens::BuildLoadingScene(s.rt.world);
    s.Run(1.5f);
    Shoot(s, "loadingScene");
    // The bar and its label lie on the screen.
    s.rt.world.ForEach<Platform::UiText>([&](const Platform::UiText& t) {
        const Platform::Rect r = t.ScreenRect();
        EXPECT_GE(r.centre.y - r.size.y / 2, 0) << t.text;
        EXPECT_LE(r.centre.y + r.size.y / 2, GetParam().y) << t.text;
    });
}

// The width alone names each case, as in "600" or "1080". Test names must be unique, so a further
// size needs a width not yet listed or a longer name.
INSTANTIATE_TEST_SUITE_P(PhoneSizes, HomeScreensLayoutTest, ::testing::Values(Vec2{600, 960}, Vec2{1080, 1920}, Vec2{768, 1024}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.x)); });

}  // namespace
