// The home screen: the panel convention and the card-touch gate, the game mode its buttons choose, and
// Rate us, which opens the store page and leaves the rate popup's key alone.
#include <gtest/gtest.h>

#include "FrontScreensFixture.h"
#include "screens/HomeController.h"
#include "screens/HomeScreenBuilder.h"
#include "screens/PanelView.h"
#include "screens/PopUpRateController.h"
#include "screens/RatePopupBuilder.h"
#include "ui/UiBuilder.h"

namespace {

using FrontTests::Scene;

constexpr const char* STORE = "https://store.example/details?id=com.kestrel.solitaire";

// Home and the rate popup under a root, with home open. The base class saves the store address
// before this constructor's body replaces it, so its destructor puts back the earlier one.
struct HomeScene : Scene {
    HomeScene() {
        // Home copies the address when it starts, so it must be set before the first frame.
        Config::URL_RATE = STORE;
        root = &AddRoot();
        home = &Screens::BuildHomeScreen(*canvas, Art());
        rate = &Screens::BuildRatePopup(*canvas, Art());
        // The root needs its references before the frame below, in which the start handlers run.
        root->HomeController = home;
        root->PopUpRateController = rate;
        Frames();
        // Opened after that frame, so that no start handler can undo it.
        home->ShowHome(false);
    }
    SceneManager* root = nullptr;
    HomeController* home = nullptr;
    PopUpRateController* rate = nullptr;
};

// There is no root and Alpha is left unset: one frame must be enough for the component to publish
// itself and pick up the group on its own object.
TEST(HomeControllerTest, PublishesItselfAndFindsItsOwnPanelWhenNoneIsSet) {
    Scene s;
    auto& panel = Ui::Group(*s.canvas, "home");
    auto& home = panel.gameObject().AddComponent<::HomeController>();
    s.Frames();
    EXPECT_EQ(HomeController::instance, &home);
    EXPECT_EQ(home.Alpha, &panel);
}

// The gate runs opposite to the panel: showing home closes card touches and hiding it opens them.
// Hiding also moves the panel away and stops it catching touches, beyond making it transparent.
// ShowHome's argument ends up in isPlayGame, checked here with both values.
TEST(HomeControllerTest, ShowAndHideFollowThePanelConventionAndTheGate) {
    HomeScene s;
    s.home->ShowHome(true);
    EXPECT_TRUE(s.home->isPlayGame);
    EXPECT_TRUE(Screens::IsShown(s.home->Alpha));
    EXPECT_TRUE(s.home->Alpha->catchTouches);
    EXPECT_EQ(s.home->Alpha->gameObject().LocalPosition(), (Platform::Vec3{0, 0, 0}));
    EXPECT_FALSE(Config::IsClickCard);
    s.home->HideHome();
    EXPECT_EQ(s.home->Alpha->alpha, 0);
    EXPECT_FALSE(s.home->Alpha->catchTouches);
    EXPECT_EQ(s.home->Alpha->gameObject().LocalPosition(), Screens::PANEL_HIDDEN_AT);
    EXPECT_TRUE(Config::IsClickCard);
    s.home->ShowHome(false);
    EXPECT_FALSE(s.home->isPlayGame);
}

// Each case starts in the other mode, so a button that left the mode alone would fail.
TEST(HomeControllerTest, ArcadeAndClassicChooseTheModeAndCloseHome) {
    const struct {
        const char* control;
        SceneManager::GameMode before, after;
    } cases[] = {
        {"home.classic", SceneManager::GameMode::Arcade, SceneManager::GameMode::Classis},
        {"home.arcade", SceneManager::GameMode::Classis, SceneManager::GameMode::Arcade},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // A tap closes home, so the second button needs a scene of its own.
        HomeScene s;
        s.root->m_GameMode = c.before;
        ASSERT_TRUE(s.Tap(c.control));
        EXPECT_EQ(s.root->m_GameMode, c.after);
        EXPECT_FALSE(Screens::IsShown(s.home->Alpha));
        EXPECT_TRUE(Config::IsClickCard);
    }
}

TEST(HomeControllerTest, SettingsClosesHomeAndKeepsTheMode) {
    HomeScene s;
    s.root->m_GameMode = SceneManager::GameMode::Classis;
    ASSERT_TRUE(s.Tap("home.settings"));
    EXPECT_FALSE(Screens::IsShown(s.home->Alpha));
    EXPECT_EQ(s.root->m_GameMode, SceneManager::GameMode::Classis);
}

TEST(HomeControllerTest, RateUsOpensTheStorePageAndLeavesTheRateKeyAlone) {
    HomeScene s;
    EXPECT_EQ(s.home->RateURL, STORE) << "copied at start";
    // The default of -1 tells a key stored as 0 from a key that is absent.
    ASSERT_EQ(s.rt.prefs.GetInt(PopUpRateController::KEY_IS_CLICK_RATE, -1), 0);
    ASSERT_TRUE(s.Tap("home.rate"));
    ASSERT_EQ(s.opened.size(), 1u);
    EXPECT_EQ(s.opened[0], STORE);
    EXPECT_EQ(s.rt.prefs.GetInt(PopUpRateController::KEY_IS_CLICK_RATE, -1), 0);
    EXPECT_TRUE(Screens::IsShown(s.home->Alpha)) << "home stays";
}

// Tap still returns true, because Find goes by control name and ignores visibility. What counts is
// that the press reaches nothing and no address is opened.
TEST(HomeControllerTest, AHiddenHomeTakesNoTaps) {
    HomeScene s;
    s.home->HideHome();
    s.Frames();
    ASSERT_TRUE(s.Tap("home.rate"));
    EXPECT_TRUE(s.opened.empty());
}

}  // namespace
