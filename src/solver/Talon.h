// The stock and waste as one talon in draw order: which waste sizes presses on the stock can reach.
// A waste size p puts card talon[p - 1] on top of the waste; a press on an empty stock turns the
// waste over (size 0), and the next pass draws the cards in the same order.
#pragma once

#include <cstdint>

#include "solver/Rules.h"

namespace Solver {

// Bit p set for every waste size p reachable.
using WasteSizes = uint32_t;

// The waste size after one press on the stock.
constexpr int NextWasteSize(int talonCount, int waste, DrawCount draw, RuleSet rules) {
    if (waste >= talonCount) return 0;
    return waste + CardsPerPress(talonCount - waste, draw, rules);
}

// Every waste size reachable from `waste` by pressing on the stock, `waste` itself included.
constexpr WasteSizes ReachableWasteSizes(int talonCount, int waste, DrawCount draw, RuleSet rules) {
    WasteSizes seen = 0;
    for (int p = waste; (seen & (1u << p)) == 0; p = NextWasteSize(talonCount, p, draw, rules)) seen |= 1u << p;
    return seen;
}

}  // namespace Solver
