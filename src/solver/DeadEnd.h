// A fast proof that a position cannot be won: some card can never leave its column or the talon,
// because every way out waits, directly or through other cards, for that card itself to go first.
#pragma once

#include "solver/Position.h"
#include "solver/Rules.h"

namespace Solver {

// True only when no sequence of moves wins from `position` (false says nothing). A talon card the
// stock cannot bring up now waits for another talon card to leave; a talon or foundation card takes
// another only once it can be laid on a column.
bool IsDeadEnd(const Position& position, DrawCount draw, RuleSet rules);

}  // namespace Solver
