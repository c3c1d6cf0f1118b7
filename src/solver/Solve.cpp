// The single-call form of the solver.
#include "solver/Solve.h"

namespace Solver {

Result Solve(const Position& position, DrawCount draw, RuleSet rules, const Budget& budget) {
    // A solve enters at most its node budget of positions, so a small budget (a hint's) needs no
    // full-size table: on a phone that would be eighty megabytes for a fraction of a second.
    Search search(Search::TableEntriesFor(budget.nodes));
    return search.Solve(position, draw, rules, budget);
}

DrawCount DrawOf(GameData::eModeDraw mode) {
    return mode == GameData::eModeDraw::OneCard ? DrawCount::One : DrawCount::Three;
}

}  // namespace Solver
