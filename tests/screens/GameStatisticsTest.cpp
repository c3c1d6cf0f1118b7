// The statistics' arithmetic, their stored form, and what a damaged stored value becomes.
#include <gtest/gtest.h>

#include "screens/GameStatistics.h"

namespace {

// The loss splits the wins into runs of two and three, so the current and the longest streak both
// end at 3. Five wins in six games are 83.3 percent, reported as 83, and the average is 690 / 5 =
// 138 over the won games alone.
TEST(GameStatistics, StreaksRatesAndTimesFollowTheGames) {
    GameStatistics stats;
    const int slot = GameStatistics::Slot(GameStatistics::Classic, true);
    struct Game {
        bool won;
        int time;
    };
    // The lost game's time of 0 is never passed on; if it counted, the best time would be 0 and
    // not 80.
    const Game games[] = {{true, 100}, {true, 80}, {false, 0}, {true, 120}, {true, 90}, {true, 300}};
    for (const Game& g : games) {
        // A game is counted as played before its result is known, which keeps wins from exceeding
        // games.
        stats.Played(slot);
        if (g.won)
            stats.Won(slot, g.time);
        else
            stats.Lost(slot);
    }
    const PlayRecord& r = stats.Record(slot);
    EXPECT_EQ(r.played, 6);
    EXPECT_EQ(r.won, 5);
    EXPECT_EQ(r.WinRate(), 83);
    EXPECT_EQ(r.currentStreak, 3);
    EXPECT_EQ(r.longestStreak, 3);
    EXPECT_EQ(r.bestTime, 80);
    EXPECT_EQ(r.AverageTime(), 138);
    EXPECT_EQ(stats.Record(GameStatistics::Slot(GameStatistics::Classic, false)).played, 0) << "slots stay apart";
}

TEST(GameStatistics, TheStoredFormReadsBack) {
    GameStatistics stats;
    const int slot = GameStatistics::Slot(GameStatistics::Arcade, false);
    stats.Played(slot);
    stats.Won(slot, 61);
    const auto back = GameStatistics::FromJson(stats.ToJson().dump());
    ASSERT_TRUE(back);
    // Comparing the whole JSON covers the untouched slots as well as the one filled here.
    EXPECT_EQ(back->ToJson(), stats.ToJson());
    EXPECT_EQ(back->Record(slot).bestTime, 61);
}

// Each case makes one change to an otherwise valid value. Fresh statistics hold no games, so a
// single win already exceeds the games played, and a streak of 2 exceeds the wins.
TEST(GameStatistics, DamagedValuesAreRefused) {
    GameStatistics stats;
    nlohmann::json good = stats.ToJson();
    struct Case {
        const char* why;
        nlohmann::json value;
    };
    // Works on a copy, so the damage of one case does not carry over into the next.
    auto with = [&](const char* slot, const char* key, nlohmann::json v) {
        nlohmann::json j = good;
        j[slot][key] = std::move(v);
        return j;
    };
    nlohmann::json missing = good;
    missing.erase("classic3");
    const Case cases[] = {
        {"a slot missing", missing},
        {"a negative count", with("classic1", "played", -1)},
        {"a count that is not a number", with("arcade1", "won", "3")},
        {"more wins than games", with("classic1", "won", 1)},
        {"a streak longer than the wins", with("arcade3", "longestStreak", 2)},
    };
    for (const Case& c : cases) EXPECT_FALSE(GameStatistics::FromJson(c.value.dump())) << c.why;
    // Text that does not parse and valid JSON of the wrong kind both give an empty result, not an
    // exception.
    EXPECT_FALSE(GameStatistics::FromJson("{ not json"));
    EXPECT_FALSE(GameStatistics::FromJson("[]"));
}

}  // namespace
