/*
 * Keeps the player's switch and picks a deal the solver can prove winnable. Attach gives the table
 * a chooser: it draws the candidates on the calling thread, has a worker run ChooseAmong over them
 * and returns a function that waits for the number. With the switch off no candidates are drawn
 * and no worker starts.
 */
#include "screens/WinnableDeals.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "screens/SolverWorker.h"
#include "solver/Search.h"
#include "solver/Setup.h"
#include "solver/Solve.h"
#include "table/Table.h"

namespace WinnableDeals {

namespace {

// A fresh deal is searched far less than a position deep in play: a small table is enough and cheap
// to allocate for every deal.
constexpr size_t TABLE_ENTRIES = size_t{1} << 18;

Platform::Prefs& Store() { return Platform::Runtime::Get().prefs; }

}  // namespace

bool IsOn() { return Store().GetInt(KEY, 0) == 1; }

void Set(bool on) {
    if (on != IsOn()) Store().SetInt(KEY, on ? 1 : 0);
}

std::vector<Candidate> Candidates(uint32_t drawn) {
    std::vector<Candidate> candidates(CANDIDATES);
    // The number already drawn stays first, so it is kept whenever it is proved winnable itself.
    for (size_t i = 0; i < CANDIDATES; ++i) {
        candidates[i].number = i == 0 ? drawn : Table::DrawDealNumber();
        candidates[i].deck = Table::DeckOf(candidates[i].number);
    }
    return candidates;
}

uint32_t ChooseAmong(const std::vector<Candidate>& candidates, Solver::DrawCount draw, double budgetSeconds,
                     std::stop_token stop) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto spent = [&start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    // Without this check the loop would read candidates[0] of an empty list.
    if (candidates.empty()) return 0;
    // One search object serves all the tries, so its table is allocated once per choice.
    Solver::Search search(TABLE_ENTRIES);
    for (size_t tries = 1;; ++tries) {
        const Candidate& candidate = candidates[tries - 1];
        const Solver::Setup setup = Solver::FromDeck(candidate.deck);
        if (!setup.position) {
            Platform::Log::Error("WinnableDeals: deal {} cannot be solved: {}", candidate.number, setup.error);
            return candidate.number;
        }
        Solver::Budget budget;
        // A try gets its own limit or what is left of the whole, whichever is less: with 0.4 s in
        // all and 0.35 s spent, the next gets 0.05 s, not 0.1. The inner max keeps an overrun from
        // giving a negative time.
        budget.seconds = std::min(SECONDS_PER_DEAL, std::max(0.0, budgetSeconds - spent()));
        budget.nodes = POSITIONS_PER_DEAL;
        budget.stop = stop;
        const Solver::Result result = search.Solve(*setup.position, draw, Solver::RuleSet::Game, budget);
        if (result.verdict == Solver::Verdict::Won) {
            Platform::Log::Info("WinnableDeals: deal {} is winnable ({} tries, {:.3f} s)", candidate.number, tries,
                                spent());
            return candidate.number;
        }
        const bool last = tries == candidates.size();
        // Tested after a try, so at least one candidate is searched even with no time left, and
        // `last` ends the loop before it can index past the list.
        if (spent() >= budgetSeconds || last || stop.stop_requested()) {
            const char* why = stop.stop_requested() ? "the choice was called off"
                              : last               ? "every number drawn was tried"
                                                   : "the time ran out";
            Platform::Log::Warn(
                "WinnableDeals: no winnable deal found in {:.3f} s ({} tries, {}); deal {} is dealt unproved", spent(),
                tries, why, candidate.number);
            return candidate.number;
        }
    }
}

void Attach(Table& table) {
    table.SetDealChooser([](uint32_t drawn) -> Table::DealAnswer {
        if (!IsOn()) return {};
        // Shared by the copies of the answer; the last one gone stops and joins the search.
        auto worker = std::make_shared<SolverWorker<uint32_t>>();
        // The captures are evaluated here, before the worker runs: the random draws and the draw
        // mode are read on the calling thread, and the search works on its own copies.
        worker->Start([candidates = Candidates(drawn), draw = Solver::DrawOf(GameData::MODEDRAW)](std::stop_token stop) {
            return ChooseAmong(candidates, draw, BUDGET_SECONDS, stop);
        });
        // If the worker ends without a number, the one first drawn is dealt.
        return [worker, drawn] { return worker->Wait().value_or(drawn); };
    });
}

}  // namespace WinnableDeals
