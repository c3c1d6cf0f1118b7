// The one call the game needs: can this position be won, and how.
//
//     const Solver::Setup setup = Solver::FromModel(*Compute::GetInstance());
//     if (setup.position) {
//         const Solver::Result r = Solver::Solve(*setup.position, Solver::DrawCount::Three, Solver::RuleSet::Game);
//         // r.verdict, r.steps (replay them in order), r.seconds
//     }
#pragma once

#include "engine/GameData.h"
#include "solver/Result.h"
#include "solver/Rules.h"
#include "solver/Search.h"
#include "solver/Setup.h"

namespace Solver {

// Solves with a table of its own, sized to the node budget and allocated for this call; use a Search
// to solve many positions.
Result Solve(const Position& position, DrawCount draw, RuleSet rules, const Budget& budget = {});

// The draw count of the game's draw mode.
DrawCount DrawOf(GameData::eModeDraw mode);

}  // namespace Solver
