// A fast proof that a position cannot be won: some column card can never leave its column, because
// every way out waits, directly or through other cards, for that card itself to go first.
#pragma once

#include "solver/Position.h"
#include "solver/Rules.h"

namespace Solver {

// True only when no sequence of moves wins from `position` (false says nothing). Talon and foundation
// cards count as always at hand, so the test holds whatever the stock does.
bool IsDeadEnd(const Position& position, RuleSet rules);

}  // namespace Solver
