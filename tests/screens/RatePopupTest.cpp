// The rate popup: its key written once at start, shown at (0, 132) only until the player has rated,
// Rate stores the key and opens the store page, Not now only closes; both open the card-touch gate.
#include <gtest/gtest.h>

#include "FrontScreensFixture.h"
#include "screens/PanelView.h"
#include "screens/PopUpRateController.h"
#include "screens/RatePopupBuilder.h"

namespace {

using FrontTests::Scene;

constexpr const char* STORE = "https://store.example/details?id=com.kestrel.solitaire";
const std::string& KEY = PopUpRateController::KEY_IS_CLICK_RATE;

// The stored key and the URL are set before the popup is built, because its start-up looks at
// both, and Frames() then lets that start-up run. A storedKey below 0 means the key is left
// absent.
struct RateScene : Scene {
    explicit RateScene(int storedKey = -1) {
        Config::URL_RATE = STORE;
        if (storedKey >= 0) rt.prefs.SetInt(KEY, storedKey);
        rate = &Screens::BuildRatePopup(*canvas, Art());
        Frames();
    }
    bool Shown() const { return Screens::IsShown(rate->Alpha); }
    PopUpRateController* rate = nullptr;
};

// The inner block ends the first scene before the second is built. The second begins with a stored
// 1, which start-up must not put back to 0.
TEST(RatePopupTest, StartWritesTheKeyOnlyWhenAbsent) {
    {
        RateScene s;
        EXPECT_TRUE(s.rt.prefs.HasKey(KEY));
        EXPECT_EQ(s.rt.prefs.GetInt(KEY, -1), 0);
        EXPECT_EQ(s.rate->RateURL, STORE);
    }
    RateScene rated(1);
    EXPECT_EQ(rated.rt.prefs.GetInt(KEY, -1), 1);
}

TEST(RatePopupTest, ShowsAboveTheCentreAndClosesTheGate) {
    RateScene s;
    EXPECT_FALSE(s.Shown()) << "hidden when built";
    // IsClickCard is global and keeps its value from one test to the next, so it is opened here
    // for the later check to mean something.
    Config::IsClickCard = true;
    s.rate->ShowPopUpRate();
    EXPECT_TRUE(s.Shown());
    EXPECT_TRUE(s.rate->Alpha->catchTouches);
    EXPECT_EQ(s.rate->Alpha->gameObject().LocalPosition(), (Platform::Vec3{0, 132, 0}));
    EXPECT_FALSE(Config::IsClickCard);
}

TEST(RatePopupTest, NeverShowsOnceRated) {
    // Any value other than 0 counts as rated, not just 1.
    for (int stored : {1, 2, -5}) {
        SCOPED_TRACE(stored);
        // A plain Scene is used because RateScene takes a negative value to mean an absent key and
        // would not store -5.
        Scene s;
        s.rt.prefs.SetInt(KEY, stored);
        auto& rate = Screens::BuildRatePopup(*s.canvas, s.Art());
        s.Frames();
        Config::IsClickCard = true;
        rate.ShowPopUpRate();
        EXPECT_FALSE(Screens::IsShown(rate.Alpha));
        EXPECT_TRUE(Config::IsClickCard);
    }
}

TEST(RatePopupTest, RateStoresTheKeyOpensTheStoreAndCloses) {
    RateScene s;
    s.rate->ShowPopUpRate();
    ASSERT_TRUE(s.Tap("rate.rate"));
    EXPECT_EQ(s.rt.prefs.GetInt(KEY, -1), 1);
    // One tap must open the store page exactly once.
    ASSERT_EQ(s.opened.size(), 1u);
    EXPECT_EQ(s.opened[0], STORE);
    EXPECT_FALSE(s.Shown());
    EXPECT_EQ(s.rate->Alpha->gameObject().LocalPosition(), Screens::PANEL_HIDDEN_AT);
    EXPECT_TRUE(Config::IsClickCard);
    // The stored 1 now blocks the offer within the same run, without a restart.
    s.rate->ShowPopUpRate();
    EXPECT_FALSE(s.Shown()) << "never again";
}

TEST(RatePopupTest, NotNowOnlyClosesAndTheNextOfferComes) {
    RateScene s;
    s.rate->ShowPopUpRate();
    ASSERT_TRUE(s.Tap("rate.notnow"));
    EXPECT_FALSE(s.Shown());
    EXPECT_TRUE(Config::IsClickCard);
    // The key stays 0, and that is why the second ShowPopUpRate below shows the popup again.
    EXPECT_EQ(s.rt.prefs.GetInt(KEY, -1), 0);
    EXPECT_TRUE(s.opened.empty());
    s.rate->ShowPopUpRate();
    EXPECT_TRUE(s.Shown());
}

}  // namespace
