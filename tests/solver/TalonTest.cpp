// Which waste sizes presses on the stock reach, under both rule sets.
#include <gtest/gtest.h>

#include "solver/Talon.h"

namespace {

using Solver::DrawCount;
using Solver::RuleSet;

Solver::WasteSizes Sizes(std::initializer_list<int> sizes) {
    Solver::WasteSizes mask = 0;
    for (const int s : sizes) mask |= 1u << s;
    return mask;
}

TEST(TalonTest, ReachableWasteSizesFollowTheStockOfEachRuleSet) {
    struct Case {
        int talon, waste;
        DrawCount draw;
        RuleSet rules;
        Solver::WasteSizes reachable;
    };
    const Case cases[] = {
        {4, 0, DrawCount::One, RuleSet::Standard, Sizes({0, 1, 2, 3, 4})},
        {10, 0, DrawCount::Three, RuleSet::Standard, Sizes({0, 3, 6, 9, 10})},
        // The last card comes alone in both; with two left plain Klondike gives both.
        {11, 0, DrawCount::Three, RuleSet::Standard, Sizes({0, 3, 6, 9, 11})},
        {11, 0, DrawCount::Three, RuleSet::Game, Sizes({0, 3, 6, 9, 10, 11})},
        // Off the pass: the sizes on the way to the end, then the whole pass.
        {10, 1, DrawCount::Three, RuleSet::Standard, Sizes({1, 4, 7, 10, 0, 3, 6, 9})},
        {10, 8, DrawCount::Three, RuleSet::Game, Sizes({8, 9, 10, 0, 3, 6})},
        {0, 0, DrawCount::Three, RuleSet::Game, Sizes({0})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Solver::ReachableWasteSizes(c.talon, c.waste, c.draw, c.rules), c.reachable)
            << "talon " << c.talon << ", waste " << c.waste;
}

}  // namespace
