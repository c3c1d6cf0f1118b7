/*
 * Runs the solver on the current table, on the calling thread, and reports the outcome as JSON.
 * Solve first turns away states with nothing to read, then answers a finishing game as won without
 * a search, and otherwise takes a snapshot, searches it within a budget and hands the verdict to
 * the notice. A refusal comes back as text and leaves the answer untouched.
 */
#include "screens/TableSolve.h"

#include <chrono>
#include <utility>

#include "engine/Compute.h"
#include "engine/GameData.h"
#include "screens/PanelView.h"
#include "screens/PlayGameController.h"
#include "screens/TablePosition.h"
#include "screens/VerdictNotice.h"
#include "solver/Solve.h"
#include "table/Table.h"

namespace TableSolve {

namespace {

// Without a default case, a compiler that warns about switches can point out a verdict added
// later. WinnableWord is built the same way.
const char* VerdictWord(Solver::Verdict verdict) {
    switch (verdict) {
        case Solver::Verdict::Won: return "won";
        case Solver::Verdict::Lost: return "lost";
        case Solver::Verdict::Unknown: break;
    }
    return "unknown";
}

nlohmann::json Answer(Solver::Verdict verdict, nlohmann::json moves, double ms, uint64_t nodes) {
    return {{"verdict", VerdictWord(verdict)}, {"moves", std::move(moves)}, {"ms", ms}, {"nodes", nodes}};
}

// Why the play screen holds no position to solve, or nothing when it does.
std::string NoGame(const PlayGameController* play, const Table* table) {
    // The tests run from left to right, so each pointer is checked before it is read through.
    if (!play || !play->isPlayGame || !Screens::IsShown(play->PlayGame) || !table || !table->IsBuilt())
        return "there is no game on the screen to solve";
    if (table->DealPending()) return "the next deal is still being chosen (wait for the deal to start)";
    return {};
}

}  // namespace

const char* WinnableWord(Solver::Verdict verdict) {
    switch (verdict) {
        case Solver::Verdict::Won: return "yes";
        case Solver::Verdict::Lost: return "no";
        case Solver::Verdict::Unknown: break;
    }
    return "unknown";
}

// Only a move carries a card and its piles; the two presses on the stock are told by their kind
// alone.
nlohmann::json StepJson(const Solver::Step& step) {
    switch (step.kind) {
        case Solver::Step::Kind::Draw: return {{"kind", "draw"}};
        case Solver::Step::Kind::Turnover: return {{"kind", "turnover"}};
        case Solver::Step::Kind::Move: break;
    }
    return {{"kind", "move"}, {"card", step.card}, {"from", step.from}, {"index", step.index}, {"to", step.to}};
}

std::string Solve(double seconds, nlohmann::json& answer) {
    PlayGameController* play = PlayGameController::instance;
    const Table* table = Table::GetInstance();
    if (std::string why = NoGame(play, table); !why.empty()) return why;
    // The model's piles no longer tell where the flying cards are, and nothing is left to play.
    if (table->Finishing()) {
        // No search ran, hence no steps, no time and no nodes.
        answer = Answer(Solver::Verdict::Won, nlohmann::json::array(), 0, 0);
        return {};
    }
    const std::optional<TablePosition> position = TablePosition::Of(Compute::GetInstance());
    if (!position) return "there is no game on the screen to solve";
    const Solver::Setup setup = position->Setup();
    if (!setup.position) return "the table cannot be solved: " + setup.error;

    const Solver::DrawCount draw = Solver::DrawOf(GameData::MODEDRAW);
    Solver::Budget budget;
    budget.seconds = seconds;
    // 3 seconds allow 3,000,000 nodes. MAX_SECONDS is not applied here, and a negative value has
    // no defined conversion to an unsigned number, so the caller must pass a time within range.
    budget.nodes = static_cast<uint64_t>(seconds * NODES_PER_SECOND);
    // The steady clock does not jump when the system time is set.
    const auto start = std::chrono::steady_clock::now();
    const Solver::Result result = Solver::Solve(*setup.position, draw, Solver::RuleSet::Game, budget);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    nlohmann::json moves = nlohmann::json::array();
    for (const Solver::Step& step : result.steps) moves.push_back(StepJson(step));
    answer = Answer(result.verdict, std::move(moves), ms, result.nodes);
    // The notice gets the very snapshot that was solved, with its draw count, not a fresh reading
    // of the table.
    if (play->Verdict) play->Verdict->Remember(*position, draw, result.verdict);
    return {};
}

}  // namespace TableSolve
