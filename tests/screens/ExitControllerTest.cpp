// The exit dialog: hidden when created, No and the back key close it, Yes quits; one back press on the
// home screen opens it and one on the dialog closes it, whichever of the root and the dialog handles
// the frame first.
#include <gtest/gtest.h>

#include "FrontScreensFixture.h"
#include "screens/ExitController.h"
#include "screens/ExitDialogBuilder.h"
#include "screens/HomeController.h"
#include "screens/HomeScreenBuilder.h"
#include "screens/PanelView.h"

namespace {

using FrontTests::Scene;

struct ExitScene : Scene {
    explicit ExitScene(bool rootFirst) {
        if (rootFirst) root = &AddRoot();
        home = &Screens::BuildHomeScreen(*canvas, Art());
        exit = &Screens::BuildExitDialog(*canvas, Art());
        if (!rootFirst) root = &AddRoot();
        root->HomeController = home;
        root->ExitController = exit;
        Frames();
        home->ShowHome(false);
    }
    bool Open() const { return exit->gameObject().ActiveSelf(); }

    SceneManager* root = nullptr;
    HomeController* home = nullptr;
    ExitController* exit = nullptr;
};

TEST(ExitControllerTest, HiddenWhenCreatedAndClosedByNo) {
    ExitScene s(true);
    EXPECT_FALSE(s.Open());
    s.exit->ShowExit();
    s.Frames();
    EXPECT_TRUE(s.Open());
    EXPECT_TRUE(s.Tap("exit.no"));
    EXPECT_FALSE(s.Open());
    EXPECT_FALSE(s.rt.app.QuitRequested());
    EXPECT_TRUE(Screens::IsShown(s.home->Alpha));
}

TEST(ExitControllerTest, YesQuitsTheApp) {
    ExitScene s(true);
    s.exit->ShowExit();
    s.Frames();
    EXPECT_TRUE(s.Tap("exit.yes"));
    EXPECT_TRUE(s.rt.app.QuitRequested());
}

class ExitBackKeyTest : public ::testing::TestWithParam<bool> {};

TEST_P(ExitBackKeyTest, OnePressOnHomeOpensTheDialogAndItStaysOpen) {
    ExitScene s(GetParam());
    // Twice over: from the second time on the dialog's frame handler is live in the frame it opens.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        s.Back();
        EXPECT_TRUE(s.Open());
        s.Frames(5);
        EXPECT_TRUE(s.Open());
        EXPECT_TRUE(Screens::IsShown(s.home->Alpha));
        s.exit->HideExit();
        s.Frames();
    }
}

TEST_P(ExitBackKeyTest, OnePressOnTheOpenDialogClosesItAndNothingElse) {
    ExitScene s(GetParam());
    s.Back();
    s.Frames(2);
    ASSERT_TRUE(s.Open());
    s.Back();
    EXPECT_FALSE(s.Open());
    s.Frames(5);
    EXPECT_FALSE(s.Open()) << "the same press must not reopen it";
    EXPECT_TRUE(Screens::IsShown(s.home->Alpha));
    EXPECT_FALSE(s.rt.app.QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(RootBeforeAndAfterTheDialog, ExitBackKeyTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "RootFirst" : "DialogFirst"; });

}  // namespace
