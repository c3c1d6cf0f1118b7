// Every deal has a number: Replay deals it again from its start, and --deal starts with it.
#include <gtest/gtest.h>

#include <string>

#include "GameSession.h"

using nlohmann::json;
using TestGame::GameSession;

namespace {

// The deal as the player sees it at its start: the columns and the stock.
json Deal(const json& s) { return {s["columns"], s["stock"]}; }

TEST(ReplayDealTest, ReplayFromTheResultAndTheLosePopupDealsTheSameDeal) {
    auto options = TestGame::HeadlessOptions(12, "replay");
    options.devKeys = true;
    TestGame::ReturningPlayer(options);
    GameSession game(options);
    const json first = game.StartClassic();
    const uint32_t number = first["game"]["deal"];
    EXPECT_EQ(first["texts"]["deal"], "Deal #" + std::to_string(number));
    json s = game.Do("click stock\nclick stock\nkey space");  // moves made, then a win
    ASSERT_TRUE(GameSession::Shown(s, "result"));
    s = game.Do("click result.replay\nwait 3");
    s = game.Settle();
    EXPECT_EQ(s["game"]["deal"], number);
    EXPECT_EQ(Deal(s), Deal(first));
    EXPECT_EQ(s["game"]["moves"], 0);
    EXPECT_FALSE(GameSession::Shown(s, "result"));

    s = game.Do("click stock\nkey c\nclick lose.replay\nwait 3");
    s = game.Settle();
    EXPECT_EQ(Deal(s), Deal(first));
    s = game.Do("click newgame\nwait 3");
    s = game.Settle();
    EXPECT_NE(s["game"]["deal"], number) << "New game deals a fresh deal";
}

TEST(ReplayDealTest, TheDealOptionStartsTheFirstGameWithThatDeal) {
    auto options = TestGame::HeadlessOptions(13, "deal-a");
    TestGame::ReturningPlayer(options);
    json played;
    {
        GameSession game(options);
        played = game.StartClassic();
    }
    auto other = TestGame::HeadlessOptions(99, "deal-b");
    TestGame::ReturningPlayer(other);
    other.deal = played["game"]["deal"];
    GameSession again(other);
    const json s = again.StartClassic();
    EXPECT_EQ(s["game"]["deal"], played["game"]["deal"]);
    EXPECT_EQ(Deal(s), Deal(played)) << "another seed, the same deal";
}

}  // namespace
