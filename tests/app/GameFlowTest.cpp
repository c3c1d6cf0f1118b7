// Whole games through the script driver: a bot that taps, drags, draws and undoes at random checks the
// table against the model after every step; a forced win runs through the celebration into a new deal.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "GameSession.h"
#include "GreedyPlayer.h"

using nlohmann::json;
using TestGame::GameSession;

namespace {

constexpr int FOUNDATION = 7;
constexpr int STOCK_OR_WASTE = 12;

// The layout as the model holds it, to tell whether a step changed anything.
json Layout(const json& s) { return {s["columns"], s["foundations"], s["stock"], s["waste"]}; }

const json& CardObject(const json& s, int code) {
    for (auto& c : s["cards"])
        if (c["code"] == code) return c;
    static const json none;
    ADD_FAILURE() << "no card object " << code;
    return none;
}

// Every code lies exactly once; every card object agrees with the model in pile, place, face and
// position; hit areas are on where the player may touch.
void CheckTable(const json& s) {
    std::multiset<int> seen;
    const float cardH = s["cards"][0]["h"];
    const float step = cardH / 3.5f;
    for (int c = 0; c < 7; ++c) {
        const auto& column = s["columns"][c];
        for (size_t i = 0; i < column.size(); ++i) {
            const int code = column[i]["code"];
            seen.insert(code);
            const json& card = CardObject(s, code);
            EXPECT_EQ(card["pile"], c) << "card " << code;
            EXPECT_EQ(card["index"], i) << "card " << code;
            EXPECT_EQ(card["up"], column[i]["up"]) << "card " << code;
            EXPECT_NEAR(card["x"].get<float>(), s["slots"][c]["x"].get<float>(), 0.5) << "card " << code;
            EXPECT_NEAR(card["y"].get<float>(), s["slots"][c]["y"].get<float>() + step * i, 0.5) << "card " << code;
            EXPECT_FLOAT_EQ(card["depth"].get<float>(), -static_cast<float>(i)) << "card " << code;
            if (column[i]["up"] == true) {
                EXPECT_TRUE(card["hit"].get<bool>()) << "card " << code;
            }
        }
    }
    for (int f = 0; f < 4; ++f) {
        const auto& pile = s["foundations"][f];
        for (size_t i = 0; i < pile.size(); ++i) {
            const int code = pile[i];
            seen.insert(code);
            const json& card = CardObject(s, code);
            EXPECT_EQ(card["pile"], FOUNDATION + f) << "card " << code;
            EXPECT_EQ(card["index"], i) << "card " << code;
            EXPECT_TRUE(card["up"].get<bool>()) << "card " << code;
            EXPECT_NEAR(card["x"].get<float>(), s["slots"][FOUNDATION + f]["x"].get<float>(), 0.5) << "card " << code;
            EXPECT_NEAR(card["y"].get<float>(), s["slots"][FOUNDATION + f]["y"].get<float>(), 0.5) << "card " << code;
            // Only the top card of a foundation can be picked up: the others are covered anyway.
        }
    }
    for (int code : s["stock"]) {
        seen.insert(code);
        const json& card = CardObject(s, code);
        EXPECT_EQ(card["pile"], STOCK_OR_WASTE) << "card " << code;
        EXPECT_FALSE(card["up"].get<bool>()) << "card " << code;
        EXPECT_NEAR(card["x"].get<float>(), s["stockPile"]["x"].get<float>(), 0.5) << "card " << code;
    }
    const auto& waste = s["waste"];
    for (size_t i = 0; i < waste.size(); ++i) {
        const int code = waste[i];
        seen.insert(code);
        const json& card = CardObject(s, code);
        EXPECT_EQ(card["pile"], STOCK_OR_WASTE) << "card " << code;
        EXPECT_TRUE(card["up"].get<bool>()) << "card " << code;
        EXPECT_EQ(card["hit"].get<bool>(), i + 1 == waste.size()) << "only the newest waste card takes touches";
    }
    ASSERT_EQ(seen.size(), 52u);
    for (int code = 0; code < 52; ++code) EXPECT_EQ(seen.count(code), 1u) << "card " << code;
}

// Where a dropped card lands on pile `p`: its top card, or its slot.
std::pair<float, float> DropPoint(const json& s, int p) {
    int top = -1;
    if (p < 7 && !s["columns"][p].empty()) top = s["columns"][p].back()["code"];
    if (p >= 7 && !s["foundations"][p - 7].empty()) top = s["foundations"][p - 7].back();
    if (top >= 0) {
        const json& c = CardObject(s, top);
        return {c["x"], c["y"]};
    }
    return {s["slots"][p]["x"], s["slots"][p]["y"]};
}

// Face-up cards a finger can reach: the column runs, the newest waste card, the foundation tops.
std::vector<int> Touchable(const json& s) {
    std::vector<int> cards;
    for (auto& column : s["columns"])
        for (auto& c : column)
            if (c["up"] == true) cards.push_back(c["code"]);
    if (!s["waste"].empty()) cards.push_back(s["waste"].back());
    for (auto& f : s["foundations"])
        if (!f.empty()) cards.push_back(f.back());
    return cards;
}

bool Visible(const json& s, const char* panel) { return s["panels"][panel]["visible"] == true; }

// Ends a game that the bot reached the end of, and waits for the next deal.
json FinishGame(GameSession& game, json s) {
    if (Visible(s, "autowin")) s = game.Do("click autowin.run");
    if (Visible(s, "lose")) s = game.Do("click lose.newgame");
    if (Visible(s, "result")) s = game.Do("click result.next");
    if (s["game"]["celebrating"] == true) s = game.Do("wait 9");
    return game.Settle();
}

class GameBot : public ::testing::TestWithParam<uint64_t> {};

TEST_P(GameBot, RandomPlayKeepsTableAndModelInStep) {
    GameSession game(TestGame::HeadlessOptions(GetParam(), "bot"));
    std::mt19937 rng(static_cast<unsigned>(GetParam()));
    json s = game.StartClassic();
    CheckTable(s);
    int checkedSteps = 0;
    for (int step = 0; step < 150 && !HasFailure(); ++step) {
        if (Visible(s, "autowin") || Visible(s, "lose") || Visible(s, "result") || s["game"]["celebrating"] == true) {
            s = FinishGame(game, s);
            CheckTable(s);
            EXPECT_EQ(s["game"]["moves"], 0);
            continue;
        }
        const json before = Layout(s);
        const int moves = s["game"]["moves"];
        const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
        const auto cards = Touchable(s);
        std::string command;
        bool canCount = true;  // a hint changes nothing; a turn-over of the waste is no move
        if (roll < 35 && !cards.empty()) {
            const int code = cards[std::uniform_int_distribution<size_t>(0, cards.size() - 1)(rng)];
            auto [x, y] = DropPoint(s, std::uniform_int_distribution<int>(0, 10)(rng));
            command = "dragcard " + std::to_string(code) + " " + std::to_string(x) + " " + std::to_string(y);
        } else if (roll < 60 && !cards.empty()) {
            command = "tapcard " + std::to_string(cards[std::uniform_int_distribution<size_t>(0, cards.size() - 1)(rng)]);
        } else if (roll < 82) {
            command = "click stock";
            canCount = !s["stock"].empty();
        } else if (roll < 96) {
            if (s["controls"]["undo"]["enabled"] != true) continue;
            command = "click undo";
        } else {
            command = "click hint";
            canCount = false;
        }
        game.Do(command);
        s = game.Settle();
        SCOPED_TRACE("step " + std::to_string(step) + ": " + command);
        if (Visible(s, "autowin") || Visible(s, "lose") || s["game"]["celebrating"] == true) continue;
        CheckTable(s);
        const int added = s["game"]["moves"].get<int>() - moves;
        if (canCount) {
            EXPECT_EQ(added, Layout(s) == before ? 0 : 1) << "each move, draw and undo counts once";
        } else {
            EXPECT_EQ(added, 0);
        }
        ++checkedSteps;
    }
    EXPECT_GT(checkedSteps, 50);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameBot, ::testing::Values(1u, 7u, 42u, 2026u));

TEST(GameFlowTest, ForcedWinCelebratesAndDealsANewGame) {
    auto options = TestGame::HeadlessOptions(3, "win");
    options.testWin = true;
    GameSession game(options);
    json s = game.StartClassic();
    ASSERT_FALSE(s["game"]["dealing"].get<bool>());
    game.Do("click stock");
    const json top = game.Settle();
    const int waste = top["waste"].back();
    // Any completed move wins now: the newest waste card onto wherever it fits, else back (no move).
    s = game.Do("tapcard " + std::to_string(waste) + "\nwait 0.5");
    const int movesBefore = top["game"]["moves"];
    for (int code : Touchable(top)) {
        if (s["game"]["moves"] != movesBefore) break;  // a completed move: won
        s = game.Do("tapcard " + std::to_string(code) + "\nwait 0.5");
    }
    ASSERT_NE(s["game"]["moves"], movesBefore);
    EXPECT_FALSE(s["game"]["celebrating"].get<bool>());
    ASSERT_TRUE(Visible(s, "result")) << "a win opens the result popup";
    EXPECT_FALSE(s["game"]["gate"].get<bool>());
    EXPECT_EQ(s["texts"]["result.yourtime"].get<std::string>().rfind("Your Time : 0:0", 0), 0u);
    s = game.Do("click result.next");  // the classic Next closes into the celebration
    EXPECT_FALSE(Visible(s, "result"));
    ASSERT_TRUE(s["game"]["celebrating"].get<bool>());
    EXPECT_TRUE(s["controls"]["newgame"]["enabled"].get<bool>());
    s = game.Do("wait 4");
    EXPECT_TRUE(s["game"]["celebrating"].get<bool>());
    s = game.Do("wait 5");  // 5.2 s of gathering and 1.78 s of turning, then a new game
    s = game.Settle();
    EXPECT_FALSE(s["game"]["celebrating"].get<bool>());
    EXPECT_EQ(s["game"]["moves"], 0);
    for (int c = 0; c < 7; ++c) EXPECT_EQ(s["columns"][c].size(), static_cast<size_t>(c + 1));
    EXPECT_EQ(s["stock"].size(), 24u);
    CheckTable(s);
}

TEST(GameFlowTest, AWellPlayedDealIsOfferedTheFinishWhichWinsAndDealsAgain) {
    // Not every deal can be won; one of the first few seeded deals is won by simple good play.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        GameSession game(TestGame::HeadlessOptions(seed, "greedy"));
        game.StartClassic();
        json s = TestGame::GreedyPlayer(game).PlayUntilFinishOrStuck(400);
        if (!Visible(s, "autowin")) continue;
        SCOPED_TRACE("seed " + std::to_string(seed));
        for (auto& column : s["columns"])
            for (auto& c : column) EXPECT_TRUE(c["up"].get<bool>()) << "the finish is offered once every card is up";
        EXPECT_FALSE(s["controls"]["undo"]["enabled"].get<bool>());
        // Every card flies to the foundation of its suit (the model only empties its columns: the
        // next deal starts afresh).
        std::map<int, int> foundationOfSuit;
        for (int f = 0; f < 4; ++f)
            if (!s["foundations"][f].empty()) foundationOfSuit[s["foundations"][f][0].get<int>() % 4] = f;
        s = game.Do("click autowin.run\nwait 1.2");
        for (auto& card : s["cards"]) {
            const int suit = card["code"].get<int>() % 4;
            if (!foundationOfSuit.count(suit)) continue;
            const auto& slot = s["slots"][FOUNDATION + foundationOfSuit[suit]];
            EXPECT_NEAR(card["x"].get<float>(), slot["x"].get<float>(), 0.5) << "card " << card["code"];
            EXPECT_NEAR(card["y"].get<float>(), slot["y"].get<float>(), 0.5) << "card " << card["code"];
            EXPECT_TRUE(card["up"].get<bool>());
        }
        EXPECT_TRUE(Visible(s, "result"));
        s = game.Do("click result.next");
        EXPECT_TRUE(s["game"]["celebrating"].get<bool>());
        s = game.Do("wait 8");
        s = game.Settle();
        EXPECT_FALSE(s["game"]["celebrating"].get<bool>());
        EXPECT_EQ(s["stock"].size(), 24u);
        CheckTable(s);
        return;
    }
    FAIL() << "no deal among the first eight reached the automatic finish";
}

}  // namespace
