// Expanding search moves into steps, replaying them on a copy of the root.
#include "solver/Steps.h"

#include "engine/CardCode.h"
#include "solver/Talon.h"

namespace Solver {

namespace {

// Presses on the stock until the waste holds `size` cards.
void AddPresses(const Position& p, int size, DrawCount draw, RuleSet rules, std::vector<Step>& steps) {
    // `size` must be one that presses can reach, as nothing else ends the loop; if the waste
    // already has it, no step is added. At one card a press, 5 talon cards, waste 4 and size 2
    // give Draw, Turnover, Draw, Draw.
    for (int w = p.waste; w != size; w = NextWasteSize(p.talonCount, w, draw, rules)) {
        const bool empty = w == p.talonCount;
        steps.push_back({empty ? Step::Kind::Turnover : Step::Kind::Draw});
    }
}

// The destination stays -1 until WriteSteps fills it in.
Step CardMove(int from, int index, int card) { return {Step::Kind::Move, from, index, -1, card}; }

}  // namespace

std::vector<Step> WriteSteps(const Position& root, const std::vector<Move>& moves, DrawCount draw, RuleSet rules) {
    std::vector<Step> steps;
    Position p = root;
    for (const Move& m : moves) {
        Step step;
        switch (m.kind) {
            case Move::ColumnToFoundation:
            case Move::ColumnToColumn: {
                // A foundation takes the column's last card; a move between columns names its own
                // index.
                const int index = m.kind == Move::ColumnToColumn ? m.index : p.count[m.from] - 1;
                step = CardMove(m.from, index, p.cards[m.from][index]);
                break;
            }
            case Move::TalonToFoundation:
            case Move::TalonToColumn:
                // The presses must precede the card's own step, and count from the waste as it
                // stands before this move.
                AddPresses(p, m.from, draw, rules, steps);
                step = CardMove(Pile::WASTE, m.from - 1, p.talon[m.from - 1]);
                break;
            case Move::FoundationToColumn:
                step = CardMove(p.slot[m.from], p.foundation[m.from] - 1, (p.foundation[m.from] - 1) * 4 + m.from);
                break;
        }
        // Comes after the source pile, index and card are read, as these describe the position
        // before the move.
        p.Apply(m);
        const bool toFoundation = m.kind == Move::ColumnToFoundation || m.kind == Move::TalonToFoundation;
        step.to = toFoundation ? p.slot[Position::Suit(step.card)] : m.to;
        steps.push_back(step);
    }
    return steps;
}

}  // namespace Solver
