// The two rule sets and draw counts the solver knows, and how the stock behaves under each.
#pragma once

namespace Solver {

// Game: this game's own rules (an Ace may also go onto a Two; with three to draw and fewer than three
// left the stock gives one card a press; once no column card lies face down the game finishes by
// itself). Standard: plain Klondike (no Ace onto a Two; the last one or two cards come out together).
enum class RuleSet { Game, Standard };

enum class DrawCount : int { One = 1, Three = 3 };

// Cards one press moves from a stock of `left` cards (left > 0).
constexpr int CardsPerPress(int left, DrawCount draw, RuleSet rules) {
    if (draw == DrawCount::One) return 1;
    if (left >= 3) return 3;
    return rules == RuleSet::Game ? 1 : left;
}

}  // namespace Solver
