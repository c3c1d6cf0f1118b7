// The simulated mediation SDK: timed loads, fill rate and forced failures, the interstitial overlay's
// close and click, the banner, and the impressions they report.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SimFixture.h"
#include "ads/sim/AdCreatives.h"
#include "ads/sim/AdOverlay.h"
#include "platform/Canvas.h"
#include "ui/UiBuilder.h"

namespace {

using SimTests::SimFixture;

// Records the mediation events in the order they arrive, with the game time of each.
class MediationTest : public SimFixture, public ::testing::Test {
protected:
    // The handlers are in place before a test makes its first call, so no event is missed. They
    // run inside Frames, when the simulator is pumped, and reduce each event to a short text that
    // tests compare as a list.
    explicit MediationTest(const Ads::SimSettings& settings = {}) : SimFixture({600, 960}, settings) {
        auto& e = Mediation().events;
        e.sdkInitializationCompleted = [this] { Log("init"); };
        e.interstitialReady = [this](const AdSdk::AdInfo&) { Log("ready"); };
        e.interstitialLoadFailed = [this](const AdSdk::AdError& err) { Log("loadFailed " + std::to_string(err.code)); };
        e.interstitialOpened = [this](const AdSdk::AdInfo&) { Log("opened"); };
        e.interstitialShowSucceeded = [this](const AdSdk::AdInfo&) { Log("showSucceeded"); };
        e.interstitialShowFailed = [this](const AdSdk::AdError&, const AdSdk::AdInfo&) { Log("showFailed"); };
        e.interstitialClicked = [this](const AdSdk::AdInfo&) { Log("clicked"); };
        e.interstitialClosed = [this](const AdSdk::AdInfo&) { Log("closed"); };
        e.bannerLoaded = [this](const AdSdk::AdInfo&) { Log("bannerLoaded"); };
        e.bannerLoadFailed = [this](const AdSdk::AdError&) { Log("bannerLoadFailed"); };
        e.bannerClicked = [this](const AdSdk::AdInfo&) { Log("bannerClicked"); };
        // Logs only the ad unit but keeps the whole record, for the tests that look at revenue and
        // raw data.
        e.impressionDataReady = [this](const AdSdk::ImpressionData& d) {
            Log("impression " + d.adUnit);
            impressions.push_back(d);
        };
    }
    // times[i] belongs to seen[i] only until a test clears seen, since times is not cleared with
    // it. The tests that read times[0] do so without clearing.
    void Log(const std::string& what) {
        seen.push_back(what);
        times.push_back(Platform::GameTime());
    }
    bool Saw(const std::string& what) const { return std::find(seen.begin(), seen.end(), what) != seen.end(); }
    // Leaves one ad ready and an empty event list, so that a test sees just what its show causes.
    // The clearing also drops events from before the call.
    void LoadReadyInterstitial() {
        Mediation().LoadInterstitial();
        RunFor(1.1f);
        ASSERT_TRUE(Mediation().IsInterstitialReady());
        seen.clear();
    }

    std::vector<std::string> seen;
    std::vector<double> times;
    std::vector<AdSdk::ImpressionData> impressions;
};

// Init only schedules its answer: the event arrives on a later pump, with two frames of tolerance
// around the delay because time moves in whole frames.
TEST_F(MediationTest, InitCompletesAfterAShortDelayOnAPump) {
    Mediation().Init("key");
    Frames();
    EXPECT_TRUE(seen.empty()) << "nothing is delivered during the call or the first frame";
    RunFor(1);
    ASSERT_EQ(seen, std::vector<std::string>{"init"});
    EXPECT_NEAR(times[0], AdSim::SimMediation::INIT_DELAY, 2 * SimTests::FRAME);
    EXPECT_TRUE(Mediation().Initialized());
}

TEST_F(MediationTest, AnInterstitialIsReadyOnlyOnceTheLoadDelayHasPassed) {
    Mediation().LoadInterstitial();
    // 0.9 seconds end before the delay of one second and the further 0.2 pass it, so the change
    // must fall between the two checks.
    RunFor(0.9f);
    EXPECT_FALSE(Mediation().IsInterstitialReady());
    EXPECT_TRUE(seen.empty());
    RunFor(0.2f);
    EXPECT_TRUE(Mediation().IsInterstitialReady());
    ASSERT_EQ(seen, std::vector<std::string>{"ready"});
    EXPECT_NEAR(times[0], 1.0, 2 * SimTests::FRAME);
}

TEST_F(MediationTest, ALoadWhileOneIsPendingOrReadyAsksNothingMore) {
    Mediation().LoadInterstitial();
    // This call meets a pending load and the one after the wait meets a ready ad. The second wait
    // gives a wrongly started load time to report a second "ready".
    Mediation().LoadInterstitial();
    RunFor(1.1f);
    Mediation().LoadInterstitial();
    RunFor(1.1f);
    EXPECT_EQ(seen, std::vector<std::string>{"ready"});
}

struct FillCase {
    double fillRate;
    bool ready;
    const char* why;
};

// MediationTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class FillRateTest : public MediationTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillRateTest, EveryLoadFillsOrFailsAtTheExtremes) {
    sims->SetFillRate(GetParam().fillRate);
    // The fixture seeds the generator with 7, so this is the first number of that seed. Seeding
    // with 7 again rewinds it, and the draw after the loop gives the same number only if the loads
    // took none.
    const auto before = rt.random.Range(0, 1 << 30);
    rt.random.Seed(7);
    for (int i = 0; i < 5; ++i) {
        Mediation().LoadInterstitial();
        Mediation().LoadBanner(AdSdk::BannerSize::Smart, AdSdk::BannerPosition::Bottom);
        RunFor(1.1f);
        EXPECT_EQ(Mediation().IsInterstitialReady(), GetParam().ready) << GetParam().why;
        // Uses the ad up at once, since a load asked for while one is ready does nothing and the
        // next round would test no new load.
        if (Mediation().IsInterstitialReady()) Mediation().ShowInterstitial(), Mediation().CloseInterstitial();
    }
    EXPECT_EQ(Saw("bannerLoaded"), GetParam().ready) << GetParam().why;
    EXPECT_EQ(Saw("bannerLoadFailed"), !GetParam().ready) << GetParam().why;
    EXPECT_EQ(rt.random.Range(0, 1 << 30), before) << "the game's random numbers are not drawn: " << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(Sim, FillRateTest,
                         ::testing::Values(FillCase{1, true, "a full fill rate always fills"},
                                           FillCase{0, false, "a zero fill rate never fills"}));

TEST_F(MediationTest, AHalfFillRateReplaysWithTheSeed) {
    sims->SetFillRate(0.5);
    auto outcomes = [this] {
        // Both runs start from the same seed, so the same twelve loads must fill or fail in the
        // same order.
        rt.random.Seed(42);
        std::vector<bool> out;
        for (int i = 0; i < 12; ++i) {
            Mediation().LoadInterstitial();
            RunFor(1.1f);
            out.push_back(Mediation().IsInterstitialReady());
            if (out.back()) Mediation().ShowInterstitial(), Mediation().CloseInterstitial();
        }
        return out;
    };
    const auto first = outcomes();
    EXPECT_EQ(outcomes(), first);
    // Both results have to occur among the twelve; if all loads filled or all failed, the
    // comparison of the two runs would prove nothing.
    EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), false), 0);
}

TEST_F(MediationTest, ForcedLoadFailuresComeFirstAndRunOut) {
    // Each kind has its own count. Interstitial rounds one and two fail and the third fills; the
    // banner fails in round one and loads in rounds two and three.
    sims->FailNextLoads(AdSim::SimAdKind::Interstitial, 2);
    sims->FailNextLoads(AdSim::SimAdKind::Banner, 1);
    for (int i = 0; i < 3; ++i) {
        Mediation().LoadInterstitial();
        Mediation().LoadBanner(AdSdk::BannerSize::Smart, AdSdk::BannerPosition::Bottom);
        RunFor(1.1f);
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "loadFailed 509"), 2);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "ready"), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "bannerLoadFailed"), 1);
    // Two loads are reported because a banner can be loaded again while one is up, unlike an
    // interstitial that is ready.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "bannerLoaded"), 2) << "each later load fills";
    EXPECT_TRUE(Mediation().IsInterstitialReady());
}

TEST_F(MediationTest, ShowingAReadyInterstitialPutsTheOverlayUpAndReportsIt) {
    LoadReadyInterstitial();
    // Showing changes the state at once, but the events are queued for the next pump, so the
    // game's handlers do not run inside its own call to ShowInterstitial.
    Mediation().ShowInterstitial();
    EXPECT_TRUE(Mediation().InterstitialShowing()) << "the overlay is up at once";
    EXPECT_FALSE(Mediation().IsInterstitialReady());
    EXPECT_TRUE(seen.empty()) << "events wait for the next pump";
    Frames();
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "showSucceeded", "impression interstitial"}));
    EXPECT_EQ(sims->InterstitialsShown(), 1);
    EXPECT_EQ(sims->Impressions(), 1);
    ASSERT_TRUE(Find(AdSim::INTERSTITIAL_CLOSE));
    ASSERT_TRUE(Find(AdSim::INTERSTITIAL_CLICK));
}

TEST_F(MediationTest, TheCloseButtonTakesTheOverlayDownAndReportsTheClose) {
    LoadReadyInterstitial();
    Mediation().ShowInterstitial();
    Frames();
    seen.clear();
    // The tap itself takes two frames, down and up. The extra frame after it pumps out the event
    // that the release has queued.
    ASSERT_TRUE(Tap(AdSim::INTERSTITIAL_CLOSE));
    Frames();
    EXPECT_FALSE(Mediation().InterstitialShowing());
    EXPECT_EQ(seen, std::vector<std::string>{"closed"});
    EXPECT_FALSE(Find(AdSim::INTERSTITIAL_CLOSE)) << "a hidden overlay offers no controls";
    // Closing must not count as a click, so no page is opened.
    EXPECT_TRUE(rt.app.Opened().empty());
}

TEST_F(MediationTest, AClickCountsOnceAndOpensAHarmlessAddressWhileTheAdStaysUp) {
    LoadReadyInterstitial();
    Mediation().ShowInterstitial();
    Frames();
    seen.clear();
    ASSERT_TRUE(Tap(AdSim::INTERSTITIAL_CLICK));
    Frames();
    EXPECT_EQ(seen, std::vector<std::string>{"clicked"});
    ASSERT_EQ(rt.app.Opened().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the address.
    EXPECT_EQ(rt.app.Opened()[0].rfind("https://example.com/", 0), 0u) << rt.app.Opened()[0];
    EXPECT_TRUE(Mediation().InterstitialShowing());
}

TEST_F(MediationTest, TheOverlayCatchesEveryTouchBehindIt) {
    auto& canvas = rt.world.Create("Canvas");
    canvas.AddComponent<Platform::Canvas>();
    int gamePresses = 0;
    // A button as large as the screen stands in for the game, so a tap that gets through the ad
    // anywhere raises the counter.
    auto game = Ui::Button(canvas, "game", {}, {600, 960}, nullptr, nullptr, "", 0);
    game.button->AddListener([&] { ++gamePresses; });
    Frames();
    TapAt({300, 700});
    // Shows first that the button works; without this the unchanged count at the end could just
    // mean a dead button.
    ASSERT_EQ(gamePresses, 1) << "the game's button takes taps while no ad shows";
    LoadReadyInterstitial();
    Mediation().ShowInterstitial();
    // Two opposite corners, the centre and a point low on the left, where a gap in the overlay
    // would let a touch through.
    for (Platform::Vec2 at : {Platform::Vec2{5, 5}, {595, 955}, {300, 480}, {10, 900}}) TapAt(at);
    EXPECT_EQ(gamePresses, 1);
}

TEST_F(MediationTest, ShowingWithoutAReadyAdOrWhenToldToFailReportsAShowFailure) {
    Mediation().ShowInterstitial();
    Frames();
    EXPECT_EQ(seen, std::vector<std::string>{"showFailed"});
    // Also clears seen, so the single "showFailed" expected next comes from the forced failure and
    // not from the first show.
    LoadReadyInterstitial();
    sims->FailNextShows(AdSim::SimAdKind::Interstitial, 1);
    Mediation().ShowInterstitial();
    Frames();
    EXPECT_EQ(seen, std::vector<std::string>{"showFailed"});
    EXPECT_FALSE(Mediation().InterstitialShowing());
    EXPECT_FALSE(Mediation().IsInterstitialReady()) << "a failed show uses the ad up";
    EXPECT_EQ(sims->Impressions(), 0);
    // The failed show has used the ad up, so a new one must be loaded before the test can tell
    // that the forced failures have run out.
    LoadReadyInterstitial();
    Mediation().ShowInterstitial();
    Frames();
    EXPECT_TRUE(Mediation().InterstitialShowing()) << "one forced failure, then shows again";
}

struct RevenueCase {
    std::optional<double> revenue;
    const char* why;
};

class ImpressionRevenueTest : public MediationTest, public ::testing::WithParamInterface<RevenueCase> {};

TEST_P(ImpressionRevenueTest, EachImpressionCarriesTheSimulatorsRevenue) {
    sims->SetRevenue(GetParam().revenue);
    LoadReadyInterstitial();
    Mediation().ShowInterstitial();
    Frames();
    ASSERT_EQ(impressions.size(), 1u);
    // Compares optionals: two empty ones are equal, and an empty one differs from zero. The
    // doubles must match exactly, without tolerance.
    EXPECT_EQ(impressions[0].revenue, GetParam().revenue) << GetParam().why;
    EXPECT_EQ(impressions[0].adUnit, "interstitial");
    EXPECT_FALSE(impressions[0].adNetwork.empty());
    const auto raw = nlohmann::json::parse(impressions[0].allData);
    // The raw JSON has to leave the key out when there is no revenue, so a reader can tell
    // "unknown" from 0.
    EXPECT_EQ(raw.contains("revenue"), GetParam().revenue.has_value()) << raw.dump();
}

INSTANTIATE_TEST_SUITE_P(Sim, ImpressionRevenueTest,
                         ::testing::Values(RevenueCase{0.0012, "the default revenue"},
                                           RevenueCase{0.0012339999666437507, "a double that needs all its digits"},
                                           RevenueCase{std::nullopt, "no revenue: absent, not zero"}));

TEST_F(MediationTest, ALoadedBannerShowsAtTheBottomAndReportsOneImpression) {
    Mediation().LoadBanner(AdSdk::BannerSize::Smart, AdSdk::BannerPosition::Bottom);
    RunFor(1.1f);
    Frames();
    EXPECT_TRUE(sims->BannerShown());
    auto* strip = Find(AdSim::BANNER_CLICK);
    ASSERT_TRUE(strip);
    const auto r = strip->ScreenRect();
    EXPECT_NEAR(r.centre.y + r.size.y / 2, 960, 0.5f) << "flush with the bottom edge";
    // The screen is 600 wide against a design width of 800, so 100 design pixels become 75 on
    // screen.
    EXPECT_NEAR(r.size.y, 100 * 600 / 800.0f, 0.5f) << "BANNER_HEIGHT design pixels";
    EXPECT_NEAR(r.size.x, 600, 0.5f);
    Mediation().HideBanner();
    // Checked without a frame in between, because hiding takes effect within the call.
    EXPECT_FALSE(sims->BannerShown());
    EXPECT_FALSE(Find(AdSim::BANNER_CLICK));
    Mediation().DisplayBanner();
    // Gives a wrongly repeated impression a pump to arrive in before the count is checked.
    Frames();
    EXPECT_TRUE(sims->BannerShown());
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "impression banner"), 1) << "only its first showing counts";
}

TEST_F(MediationTest, ABannerHiddenBeforeItLoadsWaitsForDisplay) {
    // Hiding with no banner there yet is remembered: the later load still reports success, but the
    // strip stays down and no impression is counted until DisplayBanner.
    Mediation().HideBanner();
    Mediation().LoadBanner(AdSdk::BannerSize::Smart, AdSdk::BannerPosition::Bottom);
    RunFor(1.1f);
    EXPECT_TRUE(Saw("bannerLoaded"));
    EXPECT_FALSE(sims->BannerShown());
    EXPECT_FALSE(Saw("impression banner"));
    Mediation().DisplayBanner();
    Frames();
    EXPECT_TRUE(sims->BannerShown());
    EXPECT_TRUE(Saw("impression banner"));
}

TEST_F(MediationTest, DisplayingABannerThatNeverLoadedShowsNothing) {
    // The forced failure leaves no banner to show, so DisplayBanner must neither put up an empty
    // strip nor report an impression.
    sims->FailNextLoads(AdSim::SimAdKind::Banner, 1);
    Mediation().LoadBanner(AdSdk::BannerSize::Smart, AdSdk::BannerPosition::Bottom);
    RunFor(1.1f);
    Mediation().DisplayBanner();
    Frames();
    EXPECT_FALSE(sims->BannerShown());
    EXPECT_FALSE(Saw("impression banner"));
}

TEST_F(MediationTest, TheFullScreenAdCoversTheBannerAndClickingTheBannerOpensItsPage) {
    Mediation().LoadBanner(AdSdk::BannerSize::Smart, AdSdk::BannerPosition::Bottom);
    // The 1.1 seconds this helper runs also complete the banner load started just before.
    LoadReadyInterstitial();
    Mediation().ShowInterstitial();
    // The banner is 75 pixels high here and so spans y from 885 to 960; this point lies within it.
    const Platform::Vec2 bottom{300, 950};
    TapAt(bottom);
    EXPECT_FALSE(Saw("bannerClicked")) << "the banner lies under the interstitial";
    ASSERT_TRUE(Tap(AdSim::INTERSTITIAL_CLOSE));
    TapAt(bottom);
    Frames();
    EXPECT_TRUE(Saw("bannerClicked"));
    // Exactly one page: the first tap on the same spot, caught by the interstitial, opened none.
    ASSERT_EQ(rt.app.Opened().size(), 1u);
    EXPECT_EQ(rt.app.Opened()[0], AdSim::BANNER_URL);
}

TEST_F(MediationTest, TheOverlaySurvivesASceneChange) {
    // Both scenes are empty, so whatever is still in the world after the change was kept across
    // it.
    rt.world.RegisterScene(0, [](Platform::World&) {});
    rt.world.RegisterScene(1, [](Platform::World&) {});
    LoadReadyInterstitial();
    Mediation().ShowInterstitial();
    rt.world.LoadSceneAsync(1);
    Frames(2);
    EXPECT_TRUE(Mediation().InterstitialShowing());
    // The tap shows that the overlay's buttons still work in the new scene, beyond the flag saying
    // that it is up.
    EXPECT_TRUE(Tap(AdSim::INTERSTITIAL_CLOSE));
    Frames();
    EXPECT_TRUE(Saw("closed"));
}

TEST_F(MediationTest, AHandlerMayReplaceItselfWhileItRuns) {
    int calls = 0;
    Mediation().events.interstitialReady = [&](const AdSdk::AdInfo&) {
        ++calls;
        // Assigning nullptr destroys the stored function while its body is still running, so the
        // sender has to call it in a way that outlasts this. The handler counts first and touches
        // no capture afterwards.
        Mediation().events.interstitialReady = nullptr;
    };
    Mediation().LoadInterstitial();
    RunFor(1.1f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
