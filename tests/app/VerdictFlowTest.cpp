// The honest verdict in the whole game: a hint in a position that can no longer be won shows the
// notice (while winnable deals are on), and Rewind undoes, step by landed step, to a position the
// solver wins.
#include <gtest/gtest.h>

#include <string>

#include "GameSession.h"
#include "GreedyPlayer.h"
#include "engine/Compute.h"
#include "engine/GameData.h"
#include "screens/PlayGameController.h"
#include "screens/VerdictNotice.h"
#include "screens/WinnableDeals.h"
#include "solver/Setup.h"
#include "solver/Solve.h"

using nlohmann::json;
using TestGame::GameSession;

namespace {

// The verdicts here are decided by a node budget small enough for a sanitizer build, never by the
// clock: the notice's answers and the test's own agree, and every run finds the same ones.
constexpr uint64_t NODES = 100'000;
constexpr double SECONDS = 60;
// The notice's own budget, and the game time it waits for each answer: the node budget binds first.
constexpr double NOTICE_SECONDS = 5;

// The solver's verdict on the table.
Solver::Verdict TableVerdict() {
    const Solver::Setup setup = Solver::FromModel(*Compute::GetInstance());
    EXPECT_TRUE(setup.position) << setup.error;
    if (!setup.position) return Solver::Verdict::Unknown;
    Solver::Budget budget;
    budget.nodes = NODES;
    budget.seconds = SECONDS;
    return Solver::Solve(*setup.position, Solver::DrawOf(GameData::MODEDRAW), Solver::RuleSet::Game, budget).verdict;
}

size_t UndoSteps() { return Compute::GetInstance()->GetListUndo().size(); }

TEST(VerdictFlowTest, AHintInALostPositionShowsTheNoticeAndRewindReachesAWinnablePosition) {
    // A greedy player now and then plays a winnable deal into a dead end; the seeds give a few tries.
    bool tried = false;
    for (uint64_t seed = 1; seed <= 12 && !tried; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto options = TestGame::HeadlessOptions(seed, "verdict");
        TestGame::WritePrefs(options, {{"IS_SHOW_TUTORIAL", "true"}, {"GAME_MODE", 3}, {"WINNABLE_DEALS", 1}});
        GameSession game(options);
        game.StartClassic();
        PlayGameController* play = PlayGameController::instance;
        ASSERT_TRUE(play && play->Verdict);
        play->Verdict->budgetNodes = NODES;
        play->Verdict->budgetSeconds = NOTICE_SECONDS;
        ASSERT_EQ(TableVerdict(), Solver::Verdict::Won) << "a winnable deal";

        json s = TestGame::GreedyPlayer(game).PlayUntilFinishOrStuck(300);
        if (TestGame::GreedyPlayer::Finished(s) || TableVerdict() != Solver::Verdict::Lost) continue;
        const size_t stuckAt = UndoSteps();
        ASSERT_GT(stuckAt, 0u);

        // Off, the hint is the table's own alone.
        WinnableDeals::Set(false);
        s = game.Do("click hint");
        EXPECT_FALSE(GameSession::Shown(s, "notice"));
        s = game.Settle();
        if (GameSession::Shown(s, "lose")) continue;  // the dead-end popup speaks instead: no notice there
        WinnableDeals::Set(true);
        tried = true;

        // The search runs on a worker; its answer is taken a fixed game time after the hint.
        const double answerAfter = play->Verdict->budgetSeconds + VerdictNotice::ANSWER_MARGIN_SECONDS;
        s = game.Do("click hint");
        EXPECT_FALSE(GameSession::Shown(s, "notice")) << "the answer is not due yet";
        EXPECT_TRUE(play->Verdict->IsJudging());
        s = game.Do("wait " + std::to_string(answerAfter - 0.1));
        EXPECT_FALSE(GameSession::Shown(s, "notice")) << "the answer is not due yet";
        s = game.Do("wait 0.1");
        ASSERT_TRUE(GameSession::Shown(s, "notice"));
        EXPECT_FALSE(play->Verdict->IsJudging());
        EXPECT_EQ(s["texts"]["notice"], "No winning moves remain");
        EXPECT_EQ(s["settings"]["winnable"], true);
        EXPECT_TRUE(s["controls"]["notice.rewind"]["visible"]);
        EXPECT_FALSE(GameSession::Shown(s, "lose"));

        s = game.Do("click notice.rewind\nframes 1");
        EXPECT_FALSE(GameSession::Shown(s, "notice"));
        EXPECT_EQ(s["game"]["rewinding"], true);
        EXPECT_EQ(s["game"]["gate"], false) << "nothing changes the game under the rewind";
        // Every step waits for the verdict on the position it undoes to.
        for (double t = 0; t < (answerAfter + 1) * (stuckAt + 1) && s["game"]["rewinding"] == true; t += 0.25)
            s = game.Do("wait 0.25");
        EXPECT_EQ(s["game"]["rewinding"], false);
        EXPECT_EQ(s["game"]["gate"], true);
        EXPECT_LT(UndoSteps(), stuckAt);
        EXPECT_EQ(TableVerdict(), Solver::Verdict::Won) << "rewound to a position that can still be won";
        s = game.Settle();
        EXPECT_EQ(s["game"]["tweens"], 0) << "every undo landed";
    }
    EXPECT_TRUE(tried) << "no seed led the greedy player into a lost position";
}

TEST(VerdictFlowTest, TheNoticeCoversThePlayScreenUntilClosed) {
    auto options = TestGame::HeadlessOptions(3, "verdict-close");
    TestGame::WritePrefs(options, {{"IS_SHOW_TUTORIAL", "true"}, {"WINNABLE_DEALS", 1}});
    GameSession game(options);
    const json first = game.StartClassic();
    PlayGameController::instance->Verdict->Notice->SetActive(true);
    json s = game.Do("key n\nkey h\nwait 3");
    ASSERT_TRUE(GameSession::Shown(s, "notice"));
    EXPECT_EQ(s["game"]["deal"], first["game"]["deal"]) << "New game lies under the notice";
    EXPECT_EQ(s["game"]["moves"], 0);
    s = game.Do("click notice.close");
    EXPECT_FALSE(GameSession::Shown(s, "notice"));
    s = game.Do("key n\nwait 3");
    EXPECT_NE(s["game"]["deal"], first["game"]["deal"]);
}

}  // namespace
