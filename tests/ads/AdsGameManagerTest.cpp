// Tests of the facade: the stored ads-removed switch, forwarding to the orchestrator, and the callback
// once on every path.
#include "ads/AdsGameManager.h"

#include <gtest/gtest.h>

#include "ads/AdsFixture.h"

namespace AdsTest {
namespace {

using BaseKestrel::AdsGameManager;

class AdsGameManagerTest : public AdsFixture {
protected:
    // Makes the facade alone. Tests that want requests forwarded build an orchestrator first;
    // leaving that out gives the case without one.
    AdsGameManager& MakeFacade() {
        auto& f = rt.world.Create("AdsGameManager").AddComponent<AdsGameManager>();
        rt.world.WakeNewComponents();
        return f;
    }
};

struct RemoveCase {
    const char* name;
    // Empty means the key is never written, which differs from a stored 0.
    std::optional<int> stored;
    bool suppressed;
};
void PrintTo(const RemoveCase& c, std::ostream* os) { *os << c.name; }

class RemoveKeyTest : public AdsGameManagerTest, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(RemoveKeyTest, OnlyOneStoredSuppressesTheRequest) {
    const RemoveCase& c = GetParam();
    MakeReadyManager();
    AdsGameManager& facade = MakeFacade();
    // Stored after the facade has woken, so the case passes only if the switch is read at the
    // request and not kept from the wake.
    if (c.stored) rt.prefs.SetInt(AdsGameManager::REMOVE_ADS_KEY, *c.stored);
    int callbacks = 0;
    facade.ShowInterstitial([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(facade.RemoveAds(), c.suppressed);
    // MakeReadyManager cleared the call log, so a count of one can only come from this request.
    const bool asked = sdks.log.Count("ShowInterstitial") == 1;
    EXPECT_EQ(asked, !c.suppressed);
    EXPECT_EQ(CountLines("error", c.suppressed ? "SHOW ADS Interstitial : True" : "SHOW ADS Interstitial : False"), 1u);
    EXPECT_EQ(CountLines("error", "AdsGameManager:\tremoveAds = True"), c.suppressed ? 1u : 0u);
    // The orchestrator writes this line on entry to its own ShowInterstitial, so its absence shows
    // that a suppressed request never got that far.
    EXPECT_EQ(CountLines("error", "showIntertital 00"), c.suppressed ? 0u : 1u);
    if (c.suppressed) {
        EXPECT_TRUE(sdks.log.Calls().empty());  // no SDK is asked anything
    }
}

// The value 2 is there to show that the test is for exactly 1, not for any non-zero number.
INSTANTIATE_TEST_SUITE_P(Stored, RemoveKeyTest,
                         ::testing::Values(RemoveCase{"zero", 0, false}, RemoveCase{"one", 1, true},
                                           RemoveCase{"two", 2, false}, RemoveCase{"absent", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsGameManagerTest, WritingTheSwitchStoresOneOrZeroAndTakesEffectOnTheNextRequest) {
    MakeReadyManager();
    AdsGameManager& facade = MakeFacade();
    facade.removeAds(true);
    // The default of -1 tells a stored 0 from a missing key, which matters for the second read
    // below.
    EXPECT_EQ(rt.prefs.GetInt("REMOVE_KEY", -1), 1);
    facade.ShowInterstitial();  // an empty callback is allowed
    EXPECT_EQ(sdks.log.Count("ShowInterstitial"), 0u);
    // The other setter writes the same key, so the two names can be mixed: removeAds(true) is
    // undone here.
    facade.SetRemoveAds(false);
    EXPECT_EQ(rt.prefs.GetInt("REMOVE_KEY", -1), 0);
    EXPECT_FALSE(facade.removeAds());
    facade.ShowInterstitial();
    EXPECT_EQ(sdks.log.Count("ShowInterstitial"), 1u);
}

TEST_F(AdsGameManagerTest, WithoutAnOrchestratorTheCallbackStillRunsOnce) {
    AdsGameManager& facade = MakeFacade();
    int callbacks = 0;
    facade.ShowInterstitial([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(facade.IsInterstitialReady());
    facade.ShowBanner();
    EXPECT_TRUE(sdks.log.Calls().empty());
}

TEST_F(AdsGameManagerTest, ReadinessAndTheBannerComeFromTheOrchestrator) {
    MakeManager();
    AdsGameManager& facade = MakeFacade();
    EXPECT_FALSE(facade.IsInterstitialReady());
    // Readiness is asked of the SDK at each call: the answer turns true with no event fired in
    // between.
    sdks.mediation.ready = true;
    EXPECT_TRUE(facade.IsInterstitialReady());
    // Drops the calls made at start-up, so that the list below holds the banner request alone.
    sdks.log.Clear();
    facade.ShowBanner();
    EXPECT_EQ(sdks.log.Calls(), std::vector<std::string>{"DisplayBanner"});
}

TEST_F(AdsGameManagerTest, AdsRemovedListStartsWithOneHandlerThatDoesNothing) {
    BaseKestrel::AdsRemovedList list;
    // The list is held through a pointer, so Add and Remove must give the list new contents
    // instead of changing those already handed out.
    const auto handlers = list.Snapshot();
    ASSERT_EQ(handlers->size(), 1u);
    (*handlers)[0].handler();
    const auto id = list.Add([] {});
    EXPECT_EQ(list.Snapshot()->size(), 2u);
    EXPECT_EQ(handlers->size(), 1u);  // a snapshot never changes
    EXPECT_TRUE(list.Remove(id));
    // An id is good for one removal; a second try reports false and leaves the starting handler in
    // place.
    EXPECT_FALSE(list.Remove(id));
    EXPECT_EQ(list.Snapshot()->size(), 1u);
}

}  // namespace
}  // namespace AdsTest
