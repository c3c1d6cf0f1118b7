// The ads through the real game and its desktop simulator: the interstitial before a new deal, the
// back key on home, the app-open ad on return, and the revenue records written to the data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "GameSession.h"

using nlohmann::json;
using TestGame::GameSession;

namespace {

// Turns offline off before ReturningPlayer is called with the options, and returns them by value
// so that a test can keep dataDir and read the records from it later.
App::Options Online(uint64_t seed, const std::string& tag) {
    auto options = TestGame::HeadlessOptions(seed, tag);
    options.offline = false;
    TestGame::ReturningPlayer(options);
    return options;
}

// One JSON document per line. A blank or broken line makes json::parse throw, which fails the
// test, but a missing file just gives an empty list, so callers must also check that they found
// something.
std::vector<json> Lines(const std::filesystem::path& file) {
    std::vector<json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

// Through the start-up bars, closing the app-open ad that the first bar may show.
json ToHome(GameSession& game) {
    // Gives up after 200 steps, at most 50 s of waits, and returns the last state even if home
    // never showed. The ad is looked for in each new state because it can appear at any step.
    json s = game.State();
    for (int i = 0; i < 200 && !GameSession::Shown(s, "home"); ++i) {
        s = game.Do(GameSession::Shown(s, "ad.appopen") ? "click appopen.close" : "wait 0.25");
    }
    return s;
}

TEST(AdsFlowTest, ANewGameWithAnInterstitialReadyShowsItThenDealsAfterTheWait) {
    const auto options = Online(21, "ads-newgame");
    GameSession game(options);
    ToHome(game);
    json s = game.Do("click home.classic\nframes 1");
    ASSERT_TRUE(GameSession::Shown(s, "ad.interstitial")) << "the run's first game asks for one";
    s = game.Do("click ad.close\nwait 60");  // past the pause that follows an interstitial
    // Both conditions must hold before the tap, or a missing ad below would say nothing about the
    // new-game button.
    ASSERT_TRUE(s["ads"]["isCanShowAD"].get<bool>());
    ASSERT_TRUE(s["ads"]["interstitialReady"].get<bool>());
    s = game.Do("click newgame");
    EXPECT_TRUE(GameSession::Shown(s, "ad.interstitial"));
    // Counted over the whole run: one from home.classic, one from newgame.
    EXPECT_EQ(s["ads"]["interstitialsShown"], 2);
    EXPECT_TRUE(s["ads"]["bannerShown"].get<bool>());
    EXPECT_GE(s["ads"]["impressions"], 3) << "two interstitials and the banner";
    EXPECT_TRUE(GameSession::Shown(s, "waiting")) << "the waiting overlay stands until the deal";
    // The ad is left open on purpose of the timing check: the overlay still stands after 0.5 s and
    // is gone after 0.5 + 0.3 = 0.8 s.
    s = game.Do("wait 0.5");
    EXPECT_TRUE(GameSession::Shown(s, "waiting"));
    s = game.Do("wait 0.3");
    EXPECT_FALSE(GameSession::Shown(s, "waiting"));
    EXPECT_TRUE(s["game"]["dealing"].get<bool>() || s["game"]["tweens"] > 0) << "the new deal is under way";
    EXPECT_EQ(s["game"]["moves"], 0);

    // The game is still alive here, so the records must reach the files while it runs, not at
    // shutdown.
    const auto analytics = Lines(options.dataDir / "analytics.jsonl");
    const auto attribution = Lines(options.dataDir / "attribution.jsonl");
    int starts = 0, interstitialReports = 0;
    for (const json& line : attribution) {
        if (line["kind"] == "start") {
            ++starts;
            EXPECT_EQ(line["environment"], "production");
            EXPECT_EQ(line["appToken"].get<std::string>().size(), 12u);
        }
        // The kind is tested first because a const json must not be indexed with a key it lacks.
        // Banner and app-open records are left out so that the count matches the two
        // interstitials.
        if (line["kind"] != "adRevenue" || line["source"] != "ironsource_sdk" || line["unit"] == "banner") continue;
        ++interstitialReports;
        EXPECT_EQ(line["source"], "ironsource_sdk");
        EXPECT_EQ(line["revenue"].get<double>(), 0.0012);
        EXPECT_EQ(line["currency"], "USD");
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(interstitialReports, 2) << "one record for each interstitial shown";
    int events = 0;
    for (const json& line : analytics) events += line.value("event", "") == "ad_impression";
    EXPECT_GE(events, 2);
}

TEST(AdsFlowTest, TheBackKeyOnHomeShowsAnInterstitialThenTheExitDialog) {
    GameSession game(Online(22, "ads-back"));
    ToHome(game);
    const json s = game.Do("key back\nframes 1");
    EXPECT_TRUE(GameSession::Shown(s, "ad.interstitial"));
    EXPECT_TRUE(GameSession::Shown(s, "exit")) << "the dialog opens right after the request";
    const json after = game.Do("click ad.close");
    EXPECT_TRUE(GameSession::Shown(after, "exit"));
    EXPECT_FALSE(GameSession::Shown(after, "ad.interstitial"));
}

TEST(AdsFlowTest, AReturnToTheAppShowsTheAppOpenAdAndReportsItsPaidValue) {
    const auto options = Online(23, "ads-resume");
    GameSession game(options);
    ToHome(game);
    // The long wait comes first because a return soon after the start-up ad would show none, as
    // the second return below checks.
    json s = game.Do("wait 61\npause\nframes 2\nresume\nframes 2");
    ASSERT_TRUE(GameSession::Shown(s, "ad.appopen"));
    EXPECT_TRUE(s["ads"]["isShowingAd"].get<bool>());
    EXPECT_EQ(s["ads"]["appOpensShown"], 2) << "the start-up bar's and this one";
    s = game.Do("click appopen.close\nframes 2\npause\nframes 2\nresume\nframes 2");
    EXPECT_FALSE(GameSession::Shown(s, "ad.appopen")) << "a return within the pause after it shows none";

    // Without this flag, a file with no matching record would pass, as the loop would check
    // nothing.
    bool paid = false;
    for (const json& line : Lines(options.dataDir / "attribution.jsonl")) {
        if (line["kind"] != "adRevenue" || line["source"] != "admob_sdk") continue;
        paid = true;
        // This is 0.001234 rounded to a float and widened to double, so the exact comparison holds
        // only for a value that went through single precision. The analytics record below keeps
        // the plain double.
        EXPECT_EQ(line["revenue"].get<double>(), 0.0012339999666437507);
        EXPECT_EQ(line["currency"], "EUR");
        EXPECT_FALSE(line.contains("network"));
    }
    EXPECT_TRUE(paid);
    bool analytics = false;
    for (const json& line : Lines(options.dataDir / "analytics.jsonl")) {
        // Parameters are found by position, so their order is part of what is checked.
        if (line.value("event", "") != "ad_impression" || line["params"][0]["value"] != "AdMob") continue;
        analytics = true;
        EXPECT_EQ(line["params"][2]["name"], "value");
        EXPECT_EQ(line["params"][2]["value"].get<double>(), 0.001234);
        EXPECT_EQ(line["params"][3]["value"], "USD");
    }
    EXPECT_TRUE(analytics);
}

}  // namespace
