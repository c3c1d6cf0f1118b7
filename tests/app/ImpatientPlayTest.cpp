// An impatient player: New game, the stock, Undo, Hint, card taps and drags in quick succession, also
// while cards deal, fly or turn, with and without waits. Whenever the table has come to rest, every
// card must lie in exactly one pile and its card object must agree with that pile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "GameSession.h"
#include "engine/GameData.h"

using nlohmann::json;
using TestGame::GameSession;

namespace {

constexpr int SEEDS = 24;
constexpr int STEPS = 250;
constexpr int CARDS = 52;
constexpr int FIRST_FOUNDATION = 7;
constexpr int STOCK_OR_WASTE = 12;

// Where the model puts a card: pile code, place (none for the stock and the waste) and face.
struct Place {
    int pile;
    int index;
    bool up;
    std::string what;
};

bool Visible(const json& s, const char* panel) { return s["panels"][panel]["visible"] == true; }

// Nothing moves, no deal runs and the game is not over: the piles and the card objects must agree.
bool AtRest(const json& s) {
    return s["game"]["tweens"] == 0 && s["game"]["dealing"] == false && s["game"]["celebrating"] == false &&
           !Visible(s, "autowin") && !Visible(s, "lose");
}

// Every card the model holds, by code, with every place it holds it in.
std::map<int, std::vector<Place>> ModelPlaces(const json& s) {
    std::map<int, std::vector<Place>> places;
    for (int c = 0; c < 7; ++c) {
        const json& column = s["columns"][c];
        for (size_t i = 0; i < column.size(); ++i)
            places[column[i]["code"]].push_back(
                {c, static_cast<int>(i), column[i]["up"].get<bool>(), "column " + std::to_string(c)});
    }
    for (int f = 0; f < 4; ++f) {
        const json& pile = s["foundations"][f];
        for (size_t i = 0; i < pile.size(); ++i)
            places[pile[i]].push_back({FIRST_FOUNDATION + f, static_cast<int>(i), true,
                                       "foundation " + std::to_string(FIRST_FOUNDATION + f)});
    }
    for (int code : s["stock"]) places[code].push_back({STOCK_OR_WASTE, -1, false, "the stock"});
    for (int code : s["waste"]) places[code].push_back({STOCK_OR_WASTE, -1, true, "the waste"});
    return places;
}

// Returns the first disagreement, or an empty string.
std::string Split(const json& s) {
    const auto places = ModelPlaces(s);
    const float step = s["cards"][0]["h"].get<float>() / 3.5f;
    for (int code = 0; code < CARDS; ++code) {
        const auto found = places.find(code);
        const size_t count = found == places.end() ? 0 : found->second.size();
        if (count != 1) {
            std::string where;
            if (count)
                for (const Place& p : found->second) where += " " + p.what;
            return "card " + std::to_string(code) + " lies in " + std::to_string(count) + " piles:" + where;
        }
        const Place& p = found->second.front();
        const json& card = s["cards"][code];
        if (card["code"] != code) return "the card objects are not listed by code";
        const std::string who = "card " + std::to_string(code) + " in " + p.what + ": its object says ";
        if (card["pile"] != p.pile) return who + "pile " + card["pile"].dump();
        if (p.index >= 0 && card["index"] != p.index) return who + "place " + card["index"].dump();
        if (card["up"] != p.up) return who + (p.up ? "face down" : "face up");
        // Where it lies on screen: the slot of its pile, a column's cards one step apart; a stock card
        // at the stock (the waste fans out, see the table tests).
        const float x = card["x"], y = card["y"];
        if (p.pile < STOCK_OR_WASTE) {
            const json& slot = s["slots"][p.pile];
            const float wantY = slot["y"].get<float>() + (p.pile < FIRST_FOUNDATION ? step * p.index : 0);
            if (std::abs(x - slot["x"].get<float>()) > 0.5f || std::abs(y - wantY) > 0.5f)
                return who + "it lies at " + std::to_string(x) + ", " + std::to_string(y);
            if (card["depth"].get<float>() != -static_cast<float>(p.index)) return who + "depth " + card["depth"].dump();
        } else if (!p.up && std::abs(x - s["stockPile"]["x"].get<float>()) > 0.5f) {
            return who + "it lies at x " + std::to_string(x) + ", away from the stock";
        }
    }
    return {};
}

// Face-up cards that the state line shows touchable on top of their run: the finger can reach them,
// so tapcard and dragcard must find them.
std::vector<int> Reachable(const json& s) {
    std::vector<int> cards;
    auto add = [&](int code) {
        const json& card = s["cards"][code];
        if (card["up"] == true && card["hit"] == true) cards.push_back(code);
    };
    for (const json& column : s["columns"])
        for (const json& c : column)
            if (c["up"] == true) add(c["code"]);
    if (!s["waste"].empty()) add(s["waste"].back());
    for (const json& f : s["foundations"])
        if (!f.empty()) add(f.back());
    return cards;
}

// One impatient press, or a short wait, chosen at random.
std::string Press(const json& s, std::mt19937& rng) {
    if (Visible(s, "autowin")) return rng() % 2 ? "click autowin.run" : "click autowin.dismiss";
    if (Visible(s, "lose")) return "click lose.newgame";
    if (Visible(s, "result")) return "click result.next";
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const std::vector<int> cards = Reachable(s);
    const int roll = pick(100);
    if (roll < 6) return "click newgame";
    if (roll < 32) return "click stock";
    if (roll < 46) return "click undo";
    if (roll < 53) return "click hint";
    if (roll < 70 && !cards.empty()) return "tapcard " + std::to_string(cards[pick(static_cast<int>(cards.size()))]);
    if (roll < 86 && !cards.empty()) {
        const json& slot = s["slots"][pick(11)];
        const float below = static_cast<float>(pick(150));
        return "dragcard " + std::to_string(cards[pick(static_cast<int>(cards.size()))]) + " " +
               std::to_string(slot["x"].get<float>()) + " " + std::to_string(slot["y"].get<float>() + below);
    }
    static const int FRAMES[] = {1, 2, 4, 8, 15, 30};
    return "frames " + std::to_string(FRAMES[pick(6)]);
}

std::string History(const std::vector<std::string>& pressed) {
    std::string history;
    for (const std::string& p : pressed) history += p + "\n";
    return history;
}

class ImpatientPlay : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override { GameData::MODEDRAW = m_mode; }

private:
    GameData::eModeDraw m_mode = GameData::MODEDRAW;
};

TEST_P(ImpatientPlay, ASettledTableHoldsEveryCardOnceAndItsObjectsAgree) {
    const int seed = GetParam();
    // Half the seeds draw one card at a time, the others three.
    const auto options = TestGame::HeadlessOptions(static_cast<uint64_t>(seed), "impatient");
    TestGame::ReturningPlayer(options, seed % 2 ? 1 : 3);
    GameSession game(options);
    std::mt19937 rng(static_cast<unsigned>(seed));
    // The presses begin while the first deal is under way.
    json s = game.StartClassic(false);
    std::vector<std::string> pressed;
    int checked = 0;
    for (int step = 0; step < STEPS && !HasFailure(); ++step) {
        pressed.push_back(Press(s, rng));
        const json before = s;
        s = game.Do(pressed.back());
        if (HasFailure()) {  // tapcard or dragcard found no part of a card the state shows reachable
            ADD_FAILURE() << "seed " << seed << ", step " << step << ", after:\n" << History(pressed)
                          << "on the table:\n" << before.dump();
            break;
        }
        // Now and then the player stops until the table rests; mostly the next press follows at once.
        if (std::uniform_int_distribution<int>(0, 2)(rng) == 0) {
            s = game.Settle();
            pressed.push_back("(rest)");
        }
        if (!AtRest(s)) continue;
        ++checked;
        const std::string split = Split(s);
        if (split.empty()) continue;
        FAIL() << "seed " << seed << ", step " << step << ": " << split << "\nafter:\n" << History(pressed);
    }
    // Enough of the steps came to rest to make the checks count.
    EXPECT_GT(checked, STEPS / 5);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ImpatientPlay, ::testing::Range(1, SEEDS + 1));

// The case that first showed the split: a stock card played onto a foundation while it flew back from
// the waste after an undo, so that it lay in the foundation and in the stock at once.
TEST(ImpatientPlayTest, AnUndoneDrawCannotBePlayedWhileItFliesBack) {
    const auto options = TestGame::HeadlessOptions(2201, "undone-draw");
    TestGame::ReturningPlayer(options, 3);
    GameSession game(options);
    json s = game.StartClassic();
    s = game.Do("click stock");
    s = game.Settle();
    const int drawn = s["waste"].back();
    // Undo, then at once a tap where the card still shows, before it has reached the stock.
    const json back = game.Do("click undo");
    ASSERT_TRUE(std::find(back["stock"].begin(), back["stock"].end(), drawn) != back["stock"].end());
    const json& card = back["cards"][drawn];
    EXPECT_FALSE(card["hit"].get<bool>()) << "a card on its way to the stock takes no touch";
    game.Do("tap " + std::to_string(card["x"].get<float>()) + " " + std::to_string(card["y"].get<float>()));
    s = game.Settle();
    EXPECT_EQ(Split(s), "");
    EXPECT_TRUE(std::find(s["stock"].begin(), s["stock"].end(), drawn) != s["stock"].end());
}

}  // namespace
