#include "screens/WinnableDeals.h"

#include <algorithm>
#include <chrono>

#include "platform/Log.h"
#include "platform/Runtime.h"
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

uint32_t Choose(uint32_t drawn, Solver::DrawCount draw, double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto spent = [&start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    Solver::Search search(TABLE_ENTRIES);
    uint32_t number = drawn;
    for (int tries = 1;; ++tries) {
        const auto deck = Table::DeckOf(number);
        const Solver::Setup setup = Solver::FromDeck(deck);
        if (!setup.position) {
            Platform::Log::Error("WinnableDeals: deal {} cannot be solved: {}", number, setup.error);
            return number;
        }
        Solver::Budget budget;
        budget.seconds = std::min(SECONDS_PER_DEAL, std::max(0.0, budgetSeconds - spent()));
        const Solver::Result result = search.Solve(*setup.position, draw, Solver::RuleSet::Game, budget);
        if (result.verdict == Solver::Verdict::Won) {
            Platform::Log::Info("WinnableDeals: deal {} is winnable ({} tries, {:.3f} s)", number, tries, spent());
            return number;
        }
        if (spent() >= budgetSeconds) {
            Platform::Log::Warn("WinnableDeals: no winnable deal found in {:.3f} s ({} tries); deal {} is dealt unproved",
                                spent(), tries, number);
            return number;
        }
        number = Table::DrawDealNumber();
    }
}

void Attach(Table& table) {
    table.SetDealChooser([](uint32_t drawn) {
        return IsOn() ? Choose(drawn, Solver::DrawOf(GameData::MODEDRAW)) : drawn;
    });
}

}  // namespace WinnableDeals
