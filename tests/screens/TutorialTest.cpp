// The tutorial: hidden when created, two pages, OK and the back key close it, and it opens by itself on
// the first game after installation only, with the mark stored on disk at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FrontScreensFixture.h"
#include "screens/HomeController.h"
#include "screens/HomeScreenBuilder.h"
#include "screens/PanelView.h"
#include "screens/PlayGameController.h"
#include "screens/Tutorial.h"
#include "screens/TutorialBuilder.h"
#include "ui/UiBuilder.h"

namespace {

using FrontTests::Scene;

struct TutorialScene : Scene {
    explicit TutorialScene(const Platform::RuntimeOptions& options = {{}, 7}) : Scene({600, 960}, options) {
        tutorial = &Screens::BuildTutorial(*canvas, Art());
        Frames();
    }
    bool Open() const { return tutorial->gameObject().ActiveSelf(); }

    Tutorial* tutorial = nullptr;
};

TEST(TutorialTest, HiddenWhenCreated) {
    TutorialScene s;
    EXPECT_FALSE(s.Open());
    EXPECT_FALSE(s.tutorial->OwnsBackKey());
    EXPECT_EQ(s.Find("tutorial.ok"), nullptr) << "a hidden tutorial offers no control";
}

TEST(TutorialTest, OpensOnTheRulesTurnsToTheControlsAndOkCloses) {
    TutorialScene s;
    s.tutorial->Show();
    s.Frames();
    ASSERT_TRUE(s.Open());
    ASSERT_EQ(s.tutorial->Pages.size(), 2u);
    EXPECT_TRUE(s.tutorial->Pages[0]->ActiveSelf());
    EXPECT_FALSE(s.tutorial->Pages[1]->ActiveSelf());
    EXPECT_EQ(s.tutorial->PageCaption->text, "Controls");
    ASSERT_TRUE(s.Tap("tutorial.page"));
    EXPECT_FALSE(s.tutorial->Pages[0]->ActiveSelf());
    EXPECT_TRUE(s.tutorial->Pages[1]->ActiveSelf());
    EXPECT_EQ(s.tutorial->PageCaption->text, "Rules");
    ASSERT_TRUE(s.Tap("tutorial.ok"));
    EXPECT_FALSE(s.Open());
    // Opened again, it starts over on the rules.
    s.tutorial->Show();
    EXPECT_EQ(s.tutorial->Page(), 0);
    EXPECT_TRUE(s.tutorial->Pages[0]->ActiveSelf());
}

TEST(TutorialTest, OpensByItselfOnlyOnceAndTheMarkIsOnDiskAtOnce) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "tutorial_first_show";
    std::filesystem::remove_all(dir);
    {
        TutorialScene s({dir, 7});
        s.tutorial->FirstShow();
        EXPECT_TRUE(s.Open());
        // Read back before any frame ends: the store must already be on disk.
        std::ifstream file(s.rt.prefs.File());
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_NE(text.str().find("\"IS_SHOW_TUTORIAL\""), std::string::npos) << text.str();
        EXPECT_EQ(s.rt.prefs.GetString(Tutorial::IS_SHOW_TUTORIAL), "true");
        s.tutorial->ButtonOk();
        s.tutorial->FirstShow();
        EXPECT_FALSE(s.Open());
    }
    {
        // A later run: never by itself again, but the Tutorial button still opens it.
        TutorialScene s({dir, 7});
        s.tutorial->FirstShow();
        EXPECT_FALSE(s.Open());
        s.tutorial->Show();
        EXPECT_TRUE(s.Open());
    }
    std::filesystem::remove_all(dir);
}

// The tutorial over the play screen, the root created before or after it.
class TutorialBackKeyTest : public ::testing::TestWithParam<bool> {};

TEST_P(TutorialBackKeyTest, OnePressClosesOnlyTheTutorial) {
    Scene s;
    const bool rootFirst = GetParam();
    SceneManager* root = rootFirst ? &s.AddRoot() : nullptr;
    auto& home = Screens::BuildHomeScreen(*s.canvas, s.Art());
    auto& playPanel = Ui::Group(*s.canvas, "play");
    auto& play = s.rt.world.Create("PlayGameController").AddComponent<PlayGameController>();
    play.PlayGame = &playPanel;
    auto& tutorial = Screens::BuildTutorial(*s.canvas, s.Art());
    if (!rootFirst) root = &s.AddRoot();
    root->HomeController = &home;
    root->PlayGameController = &play;
    root->Tutorial = &tutorial;
    s.Frames();
    home.HideHome();
    play.ShowPlayGame();
    tutorial.Show();
    s.Frames();

    s.Back();
    EXPECT_FALSE(tutorial.gameObject().ActiveSelf());
    s.Frames(3);
    EXPECT_TRUE(Screens::IsShown(&playPanel)) << "the play screen stays";
    EXPECT_FALSE(Screens::IsShown(home.Alpha)) << "the home screen does not open";
    // The next press is the play screen's again: home, marked as coming from a game.
    s.Back();
    EXPECT_FALSE(Screens::IsShown(&playPanel));
    EXPECT_TRUE(Screens::IsShown(home.Alpha));
    EXPECT_TRUE(home.isPlayGame);
}

INSTANTIATE_TEST_SUITE_P(RootBeforeAndAfterTheTutorial, TutorialBackKeyTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "RootFirst" : "TutorialFirst"; });

}  // namespace
