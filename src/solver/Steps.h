// Writes the moves of a search out as the player's actions, with the presses on the stock that bring
// each talon card up.
#pragma once

#include <vector>

#include "solver/Position.h"
#include "solver/Result.h"
#include "solver/Rules.h"

namespace Solver {

std::vector<Step> WriteSteps(const Position& root, const std::vector<Move>& moves, DrawCount draw, RuleSet rules);

}  // namespace Solver
