// Tests of the automatic interstitials: the growing schedule of counted play and its reset at home.
#include "ads/AutoShowAds.h"

#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "ads/AdsGameManager.h"
#include "engine/Config.h"

namespace AdsTest {
namespace {

// Counting needs a non-zero game time, the home screen hidden and Config::IsClickCard true. The
// fixture starts with all three, and each test changes just the one it is about.
class AutoShowAdsTest : public AdsFixture {
protected:
    AutoShowAdsTest() { Config::IsClickCard = true; }
    // The flag is static, so it is put back for the tests that follow.
    ~AutoShowAdsTest() override { Config::IsClickCard = false; }

    AutoShowAds& MakeAuto() {
        MakeReadyManager();
        rt.world.Create("AdsGameManager").AddComponent<BaseKestrel::AdsGameManager>();
        auto& a = rt.world.Create("AutoShowAds").AddComponent<AutoShowAds>();
        // Both lambdas read the fixture's fields at each call, so a test changes the game's state
        // midway by writing m_time or m_home.
        a.gameTime = [this] { return m_time; };
        a.homeShown = [this] { return m_home; };
        rt.world.WakeNewComponents();
        return a;
    }
    // Runs until `seconds` of game time have passed, noting the time of every request.
    void Play(AutoShowAds& a, float seconds) {
        // Adding 0.5 rounds to the nearest frame: 5 seconds give 300 frames even if the float
        // product falls just short.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) {
            const float before = a.totalTime;
            rt.Frame(FRAME);
            // A request raises the threshold, for example from 90 to 180, and that rise is what is
            // noted. The reset at home lowers it and so is not taken for a request.
            if (a.totalTime > before) m_requests.push_back(rt.clock.Now());
        }
    }

    int m_time = 5;
    bool m_home = false;
    std::vector<double> m_requests;
};

TEST_F(AutoShowAdsTest, RequestsComeAfter90ThenAFurther180ThenAFurther270Seconds) {
    AutoShowAds& a = MakeAuto();
    EXPECT_EQ(a.totalTime, 90);
    // 90 + 180 + 270 = 540, so 545 seconds hold three requests and stop well before a fourth.
    Play(a, 545);
    ASSERT_EQ(m_requests.size(), 3u);
    EXPECT_NEAR(m_requests[0], 90, 2 * FRAME);
    EXPECT_NEAR(m_requests[1], 270, 3 * FRAME);
    EXPECT_NEAR(m_requests[2], 540, 4 * FRAME);
    EXPECT_EQ(a.totalTime, 360);
    EXPECT_EQ(sdks.log.Count("ShowInterstitial"), 3u);
    EXPECT_EQ(CountLines("info", "AutoShowAds AutoShowAds : ShowInterstitial after 180"), 1u);
}

TEST_F(AutoShowAdsTest, NothingCountsWithoutARunningGameOrWithCardsBlocked) {
    AutoShowAds& a = MakeAuto();
    m_time = 0;
    // 100 seconds would pass the first threshold of 90 if anything were counted.
    Play(a, 100);
    EXPECT_EQ(a.count, 0);
    m_time = 5;
    Config::IsClickCard = false;
    Play(a, 100);
    EXPECT_EQ(a.count, 0);
    EXPECT_TRUE(m_requests.empty());
}

TEST_F(AutoShowAdsTest, TheHomeScreenStartsTheScheduleAgain) {
    AutoShowAds& a = MakeAuto();
    Play(a, 100);  // one request; the threshold is now 180
    ASSERT_EQ(m_requests.size(), 1u);
    m_home = true;
    Play(a, 5);
    EXPECT_EQ(a.count, 0);
    EXPECT_EQ(a.totalTime, 90);
    m_home = false;
    // 89 seconds stay under the restored 90 and two more pass it. Had the threshold stayed at 180,
    // no second request would come.
    Play(a, 89);
    EXPECT_EQ(m_requests.size(), 1u);
    Play(a, 2);
    EXPECT_EQ(m_requests.size(), 2u);
}

}  // namespace
}  // namespace AdsTest
