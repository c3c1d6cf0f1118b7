// Statistics through the real game: a game counts from its first move, a win enters its time, a new
// deal ends a counted game lost, a damaged stored value starts again, and Reset asks first.
#include <gtest/gtest.h>

#include <string>

#include "GameSession.h"

using nlohmann::json;
using TestGame::GameSession;

namespace {

App::Options Options(const std::string& tag) {
    auto options = TestGame::HeadlessOptions(8, tag);
    options.devKeys = true;
    TestGame::ReturningPlayer(options);
    return options;
}

TEST(StatsFlowTest, GamesCountFromTheirFirstMoveAndWinsEnterTheirTime) {
    GameSession game(Options("stats"));
    json s = game.StartClassic();
    EXPECT_FALSE(s["prefs"].contains("GAME_STATISTICS")) << "nothing is written before a game counts";
    s = game.Do("key space");  // a win with no move made is not counted
    s = game.Do("click result.next\nwait 12");
    s = game.Settle();
    EXPECT_EQ(s["stats"]["classic1"]["played"], 0);

    const int top = s["columns"][0][0]["code"];
    // The touch starts the clock; the draw is the first move.
    s = game.Do("tapcard " + std::to_string(top) + "\nclick stock\nwait 7\nkey space");
    EXPECT_EQ(s["stats"]["classic1"]["played"], 1);
    EXPECT_EQ(s["stats"]["classic1"]["won"], 1);
    EXPECT_EQ(s["stats"]["classic1"]["bestTime"], s["game"]["clock"]);
    EXPECT_EQ(s["stats"]["classic1"]["currentStreak"], 1);
    ASSERT_TRUE(s["prefs"].contains("GAME_STATISTICS")) << "a win is stored at once";

    // The next game is left for a new deal after a move: lost, and the streak ends.
    s = game.Do("click result.next\nwait 12");
    s = game.Settle();
    s = game.Do("click stock\nwait 1\nclick newgame\nwait 1");
    EXPECT_EQ(s["stats"]["classic1"]["played"], 2);
    EXPECT_EQ(s["stats"]["classic1"]["won"], 1);
    EXPECT_EQ(s["stats"]["classic1"]["currentStreak"], 0);
    EXPECT_EQ(s["stats"]["classic1"]["longestStreak"], 1);
    EXPECT_EQ(s["stats"]["classic1"]["winRate"], 50);
}

TEST(StatsFlowTest, ADamagedValueStartsAgainAndResetAsksFirst) {
    auto options = Options("stats-damaged");
    TestGame::WritePrefs(options, {{"IS_SHOW_TUTORIAL", "true"}, {"GAME_STATISTICS", "{\"classic1\": 7"}});
    GameSession game(options);
    game.ToHome();
    json s = game.Do("click home.stats");
    ASSERT_TRUE(GameSession::Shown(s, "stats"));
    EXPECT_EQ(s["stats"]["classic1"]["played"], 0);
    EXPECT_EQ(json::parse(s["prefs"]["GAME_STATISTICS"].get<std::string>())["classic1"]["played"], 0);

    s = game.Do("key back\nclick home.classic\nwait 3");
    s = game.Do("click stock\nwait 1\nclick back\nclick home.stats\nclick stats.reset");
    ASSERT_TRUE(GameSession::Shown(s, "statsConfirm"));
    s = game.Do("click stats.reset.no");
    EXPECT_EQ(s["stats"]["classic1"]["played"], 1) << "Keep keeps the figures";
    s = game.Do("click stats.reset\nclick stats.reset.yes");
    EXPECT_FALSE(GameSession::Shown(s, "statsConfirm"));
    EXPECT_EQ(s["stats"]["classic1"]["played"], 0);
    s = game.Do("key back");
    EXPECT_TRUE(GameSession::Shown(s, "home"));
    EXPECT_TRUE(s["root"]["homeIsPlayGame"].get<bool>()) << "the back key keeps the home screen's flag";
}

}  // namespace
