// Solver speed: the time to a verdict on fixed uniformly shuffled deals (a different deal each
// iteration, cycling through a fixed set), per rule set and draw count, on one core.
#include <benchmark/benchmark.h>

#include <array>
#include <numeric>
#include <random>
#include <vector>

#include "solver/DeadEnd.h"
#include "solver/Solve.h"

namespace {

constexpr int DEALS = 64;

const std::vector<Solver::Position>& Deals() {
    static const std::vector<Solver::Position> deals = [] {
        std::vector<Solver::Position> out;
        for (int i = 0; i < DEALS; ++i) {
            std::array<int, 52> deck{};
            std::iota(deck.begin(), deck.end(), 0);
            std::mt19937_64 rng(1000 + i);
            std::shuffle(deck.begin(), deck.end(), rng);
            out.push_back(*Solver::FromDeck(deck).position);
        }
        return out;
    }();
    return deals;
}

void BM_Solve(benchmark::State& state, Solver::RuleSet rules, Solver::DrawCount draw) {
    Solver::Search search;
    Solver::Budget budget;
    budget.seconds = 0.5;  // the slow tail is measured by bench/winnable_share, not here
    size_t i = 0;
    int won = 0;
    for (auto _ : state) {
        const Solver::Result r = search.Solve(Deals()[i++ % DEALS], draw, rules, budget);
        won += r.verdict == Solver::Verdict::Won;
        benchmark::DoNotOptimize(r.nodes);
    }
    state.counters["won"] = benchmark::Counter(won, benchmark::Counter::kAvgIterations);
}

// The dead-end test runs at every position the search enters, so its cost is a share of every node.
void BM_DeadEnd(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Solver::IsDeadEnd(Deals()[i++ % DEALS], Solver::DrawCount::Three, Solver::RuleSet::Standard));
}

}  // namespace

BENCHMARK(BM_DeadEnd);

BENCHMARK_CAPTURE(BM_Solve, standard_draw_three, Solver::RuleSet::Standard, Solver::DrawCount::Three)
    ->Unit(benchmark::kMillisecond)->Iterations(DEALS);
BENCHMARK_CAPTURE(BM_Solve, standard_draw_one, Solver::RuleSet::Standard, Solver::DrawCount::One)
    ->Unit(benchmark::kMillisecond)->Iterations(DEALS);
BENCHMARK_CAPTURE(BM_Solve, game_draw_three, Solver::RuleSet::Game, Solver::DrawCount::Three)
    ->Unit(benchmark::kMillisecond)->Iterations(DEALS);
