// Whole flows through the screens, as a player drives them through the script driver: the first run's
// store, a restart that keeps everything, wins into best times and arcade progress, a damaged progress
// string, and every case of the back key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameSession.h"
#include "screens/UserProgress.h"

using nlohmann::json;
using TestGame::GameSession;

namespace {

bool Shown(const json& s, const char* panel) { return GameSession::Shown(s, panel); }

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

App::Options DevOptions(uint64_t seed, const std::string& tag) {
    auto options = TestGame::HeadlessOptions(seed, tag);
    options.devKeys = true;
    return options;
}

TEST(ScreenFlowTest, TheFirstRunStoresTheDefaults) {
    GameSession game(TestGame::HeadlessOptions(1, "first-run"));
    const json s = game.ToHome();
    const json& prefs = s["prefs"];
    EXPECT_EQ(prefs["GAME_MODE"], 1);
    EXPECT_EQ(prefs["CARD_BACK"], 0);
    EXPECT_EQ(prefs["USER_DATA"], UserProgress::Fresh(5, 10));
    for (const char* key : {"TOP_SCORE1", "TOP_SCORE2", "TOP_SCORE3"}) EXPECT_EQ(prefs[key], 10000) << key;
    EXPECT_EQ(prefs["KEY_IS_CLICK_RATE"], 0);
    EXPECT_EQ(prefs["IS_OFF_MUSIC"], "FALSE");
    EXPECT_FALSE(prefs.contains("IS_SHOW_TUTORIAL"));
    EXPECT_EQ(s["scene"], 1);
    EXPECT_FALSE(s["root"]["homeIsPlayGame"].get<bool>());
    EXPECT_EQ(s["root"]["fill"][1], 1.0);
}

// A player sets every choice and wins once in each mode; the next start keeps all of it and rewrites
// nothing.
TEST(ScreenFlowTest, ARestartKeepsEveryChoiceAndResultAndRewritesNone) {
    const auto options = DevOptions(2, "restart");
    std::string stored;
    {
        GameSession game(options);
        json s = game.StartClassic();
        const int top = s["columns"][0][0]["code"];
        s = game.Do("tapcard " + std::to_string(top) + "\nwait 5");  // the first touch starts the clock
        const int clock = s["game"]["clock"];
        ASSERT_GT(clock, 0);
        s = game.Do("key space");  // a classic win
        ASSERT_TRUE(Shown(s, "result"));
        s = game.Do("click result.next\nclick settings\nclick settings.draw3\nclick settings.sound\n"
                    "click settings.cardpacks\nclick cardpack.item.4\nclick cardpack.back\nclick settings.back\n"
                    "click back\nclick home.arcade\nwait 0.6\nclick map.level.1\nwait 2\nkey space\nclick result.next");
        ASSERT_EQ(s["prefs"]["TOP_SCORE1"], clock);
        ASSERT_EQ(s["prefs"]["GAME_MODE"], 3);
        ASSERT_EQ(s["prefs"]["IS_OFF_MUSIC"], "TRUE");
        ASSERT_EQ(s["prefs"]["CARD_BACK"], 4);
        ASSERT_EQ(s["prefs"]["USER_DATA"].get<std::string>().rfind("*+1-3-", 0), 0u);
        ASSERT_EQ(s["prefs"]["USER_DATA"].get<std::string>().find("+1-0-0"), 11u) << "level 2 is open";
        stored = FileText(options.dataDir / "prefs.json");
    }
    // The first session cleared its folder on the way out: the next start finds what it had stored.
    ASSERT_FALSE(stored.empty());
    std::filesystem::create_directories(options.dataDir);
    std::ofstream(options.dataDir / "prefs.json") << stored;
    GameSession again(options);
    json s = again.ToHome();
    EXPECT_EQ(FileText(options.dataDir / "prefs.json"), stored) << "nothing is rewritten at start";
    EXPECT_EQ(s["prefs"], json::parse(stored));
    EXPECT_EQ(s["audio"]["volume"], 0.0);
    EXPECT_EQ(s["root"]["cardBackIndex"], 4);
    s = again.Do("click home.classic\nwait 3");
    EXPECT_EQ(s["game"]["drawMode"], "three");
    for (const auto& card : s["cards"]) EXPECT_EQ(card["back"], 4);
}

TEST(ScreenFlowTest, AnArcadeWinOfLevelTenLeadsToLevelElevenOnMapTwo) {
    const auto options = DevOptions(3, "level-ten");
    // Levels 1 to 9 won, level 10 open.
    std::string progress = "*";
    for (int i = 0; i < 9; ++i) progress += "+1-3-9000";
    progress += "+1-0-0";
    for (int m = 0; m < 4; ++m) {
        progress += "*";
        for (int i = 0; i < 10; ++i) progress += "+0-0-0";
    }
    TestGame::WritePrefs(options, {{"IS_SHOW_TUTORIAL", "true"}, {"USER_DATA", progress}});
    GameSession game(options);
    game.ToHome();
    json s = game.Do("click home.arcade\nwait 0.6");
    ASSERT_EQ(s["map"]["page"], 1);
    s = game.Do("click map.level.10\nwait 3\nkey space");  // won in about 3 s
    ASSERT_TRUE(Shown(s, "result"));
    EXPECT_EQ(s["texts"]["result.level"], "Level 10");
    EXPECT_EQ(s["result"]["stars"], json({true, true, true}));
    s = game.Do("click result.next");
    EXPECT_EQ(s["root"]["currentLevel"], 10);
    EXPECT_EQ(s["root"]["currentMap"], 2);
    const auto maps = UserProgress::Parse(s["prefs"]["USER_DATA"]);
    ASSERT_TRUE(maps);
    EXPECT_EQ(maps->at(1).at(9)->Star, 3);
    EXPECT_FALSE(maps->at(2).at(0)->IsLock) << "the first level of map 2 is open";
    EXPECT_EQ(s["prefs"]["LevelMax"], 10);
    // The celebration ends in the next level's deal; its win is recorded as level 11.
    s = game.Do("wait 12");
    s = game.Settle();
    s = game.Do("key space");
    EXPECT_EQ(s["texts"]["result.level"], "Level 11");
}

TEST(ScreenFlowTest, ADamagedProgressIsReplacedAndKeptInTheLog) {
    const auto options = TestGame::HeadlessOptions(4, "damaged");
    TestGame::WritePrefs(options, {{"USER_DATA", "*+1-3-9000+1-x-0"}, {"TOP_SCORE1", 80},
                                   {"TOP_SCORE2", 10000}, {"TOP_SCORE3", 10000}});
    GameSession game(options);
    const json s = game.ToHome();
    EXPECT_EQ(s["prefs"]["USER_DATA"], UserProgress::Fresh(5, 10));
    EXPECT_EQ(s["prefs"]["TOP_SCORE1"], 80) << "the best times are not touched";
    EXPECT_NE(FileText(options.dataDir / "log.txt").find("*+1-3-9000+1-x-0"), std::string::npos);
}

// Each case: how to get there, then one back key, and what shows afterwards.
TEST(ScreenFlowTest, EveryCaseOfTheBackKey) {
    struct Case {
        const char* name;
        const char* setup;
        const char* shown;
        const char* hidden;
        bool homeIsPlayGame;
    };
    const Case cases[] = {
        {"home: the exit dialog after the interstitial", "", "exit", "map", false},
        {"the exit dialog closes and stays closed", "key back\nframes 2", "home", "exit", false},
        {"map: home, keeping its flag", "click home.arcade\nwait 0.6", "home", "map", false},
        {"card-back picker: settings", "click home.settings\nclick settings.cardpacks", "settings", "cardpack", false},
        {"settings from home: home", "click home.settings", "home", "settings", false},
        {"settings from play: the play screen", "click home.classic\nwait 3\nclick settings", "play", "settings", false},
        {"play screen: home, in a game", "click home.classic\nwait 3", "home", "play", true},
        {"the tutorial closes alone", "click home.classic\nwait 3\nclick tutorial", "play", "tutorial", false},
        {"result popup: home, in a game", "click home.classic\nwait 3\nkey space", "home", "play", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto options = DevOptions(5, "back");
        TestGame::ReturningPlayer(options);
        GameSession game(options);
        game.ToHome();
        if (*c.setup) game.Do(c.setup);
        const json s = game.Do("key back\nframes 2");
        EXPECT_TRUE(Shown(s, c.shown));
        EXPECT_FALSE(Shown(s, c.hidden));
        EXPECT_EQ(s["root"]["homeIsPlayGame"], c.homeIsPlayGame);
    }
}

// The game in progress survives the app: the next start offers Continue, which returns to it; a game
// of this run hides the button again.
TEST(ScreenFlowTest, ContinueOnTheHomeScreenReturnsToTheGameOfTheLastRun) {
    const auto options = TestGame::HeadlessOptions(14, "continue");
    TestGame::ReturningPlayer(options);
    std::string stored;
    json before;
    {
        GameSession game(options);
        json s = game.ToHome();
        EXPECT_FALSE(s["controls"]["home.continue"]["visible"].get<bool>()) << "nothing saved yet";
        game.StartClassic();
        before = game.Do("click stock\nwait 1\nclick stock\nwait 1\npause");
        stored = FileText(options.dataDir / "prefs.json");
    }
    std::filesystem::create_directories(options.dataDir);
    std::ofstream(options.dataDir / "prefs.json") << stored;
    GameSession again(options);
    json s = again.ToHome();
    ASSERT_TRUE(s["controls"]["home.continue"]["visible"].get<bool>());
    s = again.Do("click home.continue\nwait 0.5");
    EXPECT_TRUE(Shown(s, "play"));
    EXPECT_EQ(s["columns"], before["columns"]);
    EXPECT_EQ(s["waste"], before["waste"]);
    EXPECT_EQ(s["game"]["moves"], before["game"]["moves"]);
    s = again.Do("click back\nframes 2");
    EXPECT_FALSE(s["controls"]["home.continue"]["visible"].get<bool>()) << "a game of this run is under way";
}

TEST(ScreenFlowTest, YesOnTheExitDialogEndsTheRunCleanly) {
    const auto options = TestGame::HeadlessOptions(6, "exit");
    GameSession game(options);
    game.ToHome();
    ASSERT_TRUE(Shown(game.Do("key back\nframes 2"), "exit"));
    // The run ends at the press: the state line asked for after it is never written.
    EXPECT_EQ(game.Do("click exit.yes"), json::object());
    EXPECT_EQ(json::parse(FileText(options.dataDir / "prefs.json"))["GAME_MODE"], 1) << "the store is saved";
}

}  // namespace
