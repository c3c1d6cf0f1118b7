// The single-call form of the solver.
#include "solver/Solve.h"

namespace Solver {

Result Solve(const Position& position, DrawCount draw, RuleSet rules, const Budget& budget) {
    Search search;
    return search.Solve(position, draw, rules, budget);
}

DrawCount DrawOf(GameData::eModeDraw mode) {
    return mode == GameData::eModeDraw::OneCard ? DrawCount::One : DrawCount::Three;
}

}  // namespace Solver
