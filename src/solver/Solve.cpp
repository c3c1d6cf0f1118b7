// The single-call form of the solver.
#include "solver/Solve.h"

#include <algorithm>

namespace Solver {

Result Solve(const Position& position, DrawCount draw, RuleSet rules, const Budget& budget) {
    // A solve enters at most its node budget of positions, so a small budget (a hint's) needs no
    // full-size table: on a phone that would be a hundred megabytes for a fraction of a second.
    const size_t entries = static_cast<size_t>(std::min<uint64_t>(budget.nodes, Search::DEFAULT_TABLE_ENTRIES));
    Search search(std::max<size_t>(entries, 1));
    return search.Solve(position, draw, rules, budget);
}

DrawCount DrawOf(GameData::eModeDraw mode) {
    return mode == GameData::eModeDraw::OneCard ? DrawCount::One : DrawCount::Three;
}

}  // namespace Solver
