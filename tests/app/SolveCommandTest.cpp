// The solve command in the whole game: the verdict on the table with the moves that win it, replayed
// through the script to a win, and won with nothing left to play once the finish has begun; a deal
// proved lost; the verdict in the state line while the table stays
// in its position; the errors of a screen without a game; and a quit while the solver is at work.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "GameSession.h"
#include "engine/GameData.h"
#include "screens/PlayGameController.h"
#include "screens/VerdictNotice.h"
#include "solver/Setup.h"
#include "solver/Solve.h"
#include "table/Table.h"

using nlohmann::json;
using TestGame::GameSession;

namespace {

constexpr int FIRST_FOUNDATION = 7;

// The answer of one solve line, run without game time.
json SolveLine(GameSession& game, const std::string& command = "solve") {
    std::string out, err;
    EXPECT_EQ(game.Run(command + "\n", out, err), 0) << err;
    std::istringstream lines(out);
    std::string line;
    std::getline(lines, line);
    const json answer = json::parse(line, nullptr, false);
    EXPECT_TRUE(answer.contains("solve")) << out;
    return answer.value("solve", json::object());
}

const json& CardObject(const json& s, int code) {
    for (auto& c : s["cards"])
        if (c["code"] == code) return c;
    throw std::runtime_error(fmt::format("no card object {}", code));
}

// A drop on pile `pile` lands on its top card, or on its slot when it is empty.
std::string DropOn(const json& s, int card, int pile) {
    int top = -1;
    if (pile < FIRST_FOUNDATION && !s["columns"][pile].empty()) top = s["columns"][pile].back()["code"];
    if (pile >= FIRST_FOUNDATION && !s["foundations"][pile - FIRST_FOUNDATION].empty())
        top = s["foundations"][pile - FIRST_FOUNDATION].back();
    const json& at = top >= 0 ? CardObject(s, top) : s["slots"][pile];
    return fmt::format("dragcard {} {} {}", card, at["x"].get<float>(), at["y"].get<float>());
}

// Plays one step of a solve through the script, as a player would.
json Play(GameSession& game, const json& s, const json& step) {
    if (step["kind"] == "move") {
        EXPECT_TRUE(step.contains("from") && step.contains("index"));
        game.Do(DropOn(s, step["card"], step["to"]));
    } else {
        game.Do("click stock");
    }
    return game.Settle();
}

size_t OnFoundations(const json& s) {
    size_t total = 0;
    for (auto& f : s["foundations"]) total += f.size();
    return total;
}

// The first of the deals 1, 2, ... that the solver proves lost under the game's rules, three a draw.
uint32_t FirstLostDeal() {
    for (uint32_t n = 1; n < 400; ++n) {
        const Solver::Setup setup = Solver::FromDeck(Table::DeckOf(n));
        Solver::Budget budget;
        budget.seconds = 60;  // the node budget decides
        if (setup.position &&
            Solver::Solve(*setup.position, Solver::DrawCount::Three, Solver::RuleSet::Game, budget).verdict ==
                Solver::Verdict::Lost)
            return n;
    }
    return 0;
}

TEST(SolveCommandTest, AWonVerdictsMovesReplayThroughTheScriptToAWin) {
    auto options = TestGame::HeadlessOptions(7, "solve-won");
    TestGame::ReturningPlayer(options, 1);
    GameSession game(options);
    json s = game.StartClassic();
    EXPECT_FALSE(s["game"].contains("winnable")) << "no solve has judged the table yet";

    const json answer = SolveLine(game);
    ASSERT_EQ(answer["verdict"], "won");
    const json& moves = answer["moves"];
    ASSERT_FALSE(moves.empty());
    EXPECT_GT(answer["nodes"].get<uint64_t>(), 0u);
    EXPECT_GE(answer["ms"].get<double>(), 0);
    s = game.State();
    EXPECT_EQ(s["game"]["winnable"], "yes");
    EXPECT_EQ(s["game"]["clock"], 0) << "game time stands still while the solver works";

    // Once no card lies face down the game offers to finish by itself: the steps after that are the
    // finish's to play.
    for (size_t i = 0; i < moves.size() && !GameSession::Shown(s, "autowin"); ++i) {
        SCOPED_TRACE(fmt::format("step {}: {}", i, moves[i].dump()));
        const json before = json::array({s["columns"], s["foundations"], s["stock"], s["waste"]});
        s = Play(game, s, moves[i]);
        ASSERT_NE(before, json::array({s["columns"], s["foundations"], s["stock"], s["waste"]})) << "the step was played";
        if (i == 0) {
            EXPECT_FALSE(s["game"].contains("winnable")) << "the verdict was about the position before the move";
            EXPECT_EQ(SolveLine(game)["verdict"], "won");
            EXPECT_EQ(game.State()["game"]["winnable"], "yes") << "judged again on demand";
        }
    }
    if (OnFoundations(s) != GameData::NUMBER_CARD) {
        ASSERT_TRUE(GameSession::Shown(s, "autowin")) << OnFoundations(s) << " cards on the foundations";
        game.Do("click autowin.run");
        const json finishing = SolveLine(game);
        EXPECT_EQ(finishing["verdict"], "won") << "the finish has begun, with its cards still in the air";
        EXPECT_TRUE(finishing["moves"].empty());
        s = game.Do("wait 1.2");
    }
    EXPECT_TRUE(GameSession::Shown(s, "result")) << "the moves win the game";
}

TEST(SolveCommandTest, ADealProvedLostHasNoMovesAndItsHintShowsTheNotice) {
    auto options = TestGame::HeadlessOptions(5, "solve-lost");
    TestGame::WritePrefs(options, {{"IS_SHOW_TUTORIAL", "true"}, {"GAME_MODE", 3}, {"WINNABLE_DEALS", 1}});
    GameSession game(options);
    game.StartClassic();
    const uint32_t lost = FirstLostDeal();
    ASSERT_NE(lost, 0u) << "no lost deal among the first 400";
    Table::GetInstance()->SetNextDeal(lost);  // a deal asked for by number is dealt as asked
    json s = game.Do("key n\nwait 3");
    s = game.Settle();
    ASSERT_EQ(s["game"]["deal"], lost);

    const json answer = SolveLine(game, "solve 30");
    EXPECT_EQ(answer["verdict"], "lost");
    EXPECT_TRUE(answer["moves"].empty());
    EXPECT_EQ(game.State()["game"]["winnable"], "no");

    // The hint's own search runs on the worker and answers a fixed game time later.
    VerdictNotice& verdict = *PlayGameController::instance->Verdict;
    s = game.Do("click hint");
    EXPECT_TRUE(verdict.IsJudging());
    EXPECT_FALSE(GameSession::Shown(s, "notice"));
    s = game.Do(fmt::format("wait {}", verdict.budgetSeconds + VerdictNotice::ANSWER_MARGIN_SECONDS));
    EXPECT_FALSE(verdict.IsJudging());
    ASSERT_TRUE(GameSession::Shown(s, "notice"));
    EXPECT_EQ(s["texts"]["notice"], "No winning moves remain");
    EXPECT_FALSE(s["controls"]["notice.rewind"]["enabled"]) << "nothing to rewind at the deal itself";
}

TEST(SolveCommandTest, AScreenWithoutAGameOrADealStillBeingChosenIsAScriptError) {
    auto options = TestGame::HeadlessOptions(11, "solve-nogame");
    TestGame::WritePrefs(options, {{"IS_SHOW_TUTORIAL", "true"}, {"WINNABLE_DEALS", 1}});
    GameSession game(options);
    game.ToHome();
    std::string out, err;
    EXPECT_EQ(game.Run("solve\nstate\n", out, err), 2);
    EXPECT_EQ(err, "script line 1: cannot solve: there is no game on the screen to solve\n");
    EXPECT_EQ(out, "") << "nothing after the bad line ran";

    game.StartClassic();
    const json s = game.Do("click newgame");
    EXPECT_EQ(s["texts"]["deal"], "") << "the deal's number shows once the deal is chosen";
    EXPECT_EQ(game.Run("solve\n", out, err), 2);
    EXPECT_EQ(err, "script line 1: cannot solve: the next deal is still being chosen (wait for the deal to start)\n");
    const json dealt = game.Settle();
    EXPECT_EQ(dealt["texts"]["deal"], "Deal #" + std::to_string(dealt["game"]["deal"].get<uint32_t>()));
    EXPECT_EQ(SolveLine(game)["verdict"], "won") << "the deal chosen is one the solver wins";
}

TEST(SolveCommandTest, WinnableDealsChosenOnTheWorkerAreTheSameForTheSameSeed) {
    std::vector<json> runs;
    for (int run = 0; run < 2; ++run) {
        auto options = TestGame::HeadlessOptions(21, "solve-seed-" + std::to_string(run));
        TestGame::WritePrefs(options, {{"IS_SHOW_TUTORIAL", "true"}, {"GAME_MODE", 3}, {"WINNABLE_DEALS", 1}});
        GameSession game(options);
        json deals = json::array({game.StartClassic()["game"]["deal"]});
        for (int i = 0; i < 3; ++i) deals.push_back(game.Do("key n\nwait 0.6")["game"]["deal"]);
        runs.push_back(deals);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST(SolveCommandTest, AQuitWhileTheSolverWorksEndsCleanly) {
    // Under the sanitizers this shows that no search runs on into the objects of a game that is gone.
    for (const char* during : {"click hint", "click newgame"}) {
        SCOPED_TRACE(during);
        auto options = TestGame::HeadlessOptions(9, "solve-quit");
        TestGame::WritePrefs(options, {{"IS_SHOW_TUTORIAL", "true"}, {"WINNABLE_DEALS", 1}});
        GameSession game(options);
        game.StartClassic();
        PlayGameController::instance->Verdict->budgetSeconds = 5;
        const json s = game.Do(during);
        EXPECT_TRUE(PlayGameController::instance->Verdict->IsJudging() || Table::GetInstance()->DealPending());
        EXPECT_EQ(s["game"]["moves"], 0);
    }
}

}  // namespace
