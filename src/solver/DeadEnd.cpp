// The dead-end test. A card leaves its column onto its foundation (once it is the top card and every
// lower card of its suit is home), onto a card one rank higher of the other colour (once that card is
// a column's top, or from the talon or a foundation at any time), a King into an empty column, or
// carried on the run it lies on. The cards that can ever leave are found as the smallest set closed
// under these ways out; a card needed for a win that is not in it never leaves.
#include "solver/DeadEnd.h"

#include <array>
#include <cstdint>

namespace Solver {

namespace {

using Cards = uint64_t;  // bit `card` for each card

constexpr Cards Bit(int card) { return Cards{1} << card; }

constexpr int KING = Position::RANKS - 1;

struct Layout {
    explicit Layout(const Position& p) {
        for (int c = 0; c < Position::COLUMNS; ++c) {
            Cards above = 0;
            for (int i = p.count[c] - 1; i >= 0; --i) {
                const int card = p.cards[c][i];
                column[card] = static_cast<int8_t>(c);
                index[card] = static_cast<int8_t>(i);
                covering[card] = above;
                above |= Bit(card);
            }
            whole[c] = above;
            inColumns |= above;
        }
        // What must have left before each card's foundation is free: every lower card of its suit
        // that lies in a column, and every card above one of those.
        for (int suit = 0; suit < Position::SUITS; ++suit) {
            Cards lower = 0;
            for (int rank = 0; rank < Position::RANKS; ++rank) {
                const int card = rank * 4 + suit;
                homeFirst[card] = lower;
                if (inColumns & Bit(card)) lower |= Bit(card) | covering[card];
            }
        }
    }

    bool InColumn(int card) const { return (inColumns >> card) & 1; }

    std::array<int8_t, 52> column{};
    std::array<int8_t, 52> index{};
    std::array<Cards, 52> covering{};   // the cards above it in its column
    std::array<Cards, 52> homeFirst{};  // see above
    std::array<Cards, Position::COLUMNS> whole{};
    Cards inColumns = 0;
};

// `card` may leave its column once the cards of `left` have.
bool CanLeave(const Position& p, const Layout& l, int card, Cards left) {
    auto done = [left](Cards needed) { return (needed & ~left) == 0; };
    const int c = l.column[card];
    const int i = l.index[card];
    const bool faceDown = i < p.down[c];
    // Carried along when the card beneath it in the same face-up run moves.
    if (i > p.down[c] && (left & Bit(p.cards[c][i - 1]))) return true;
    if (done(l.covering[card] | l.homeFirst[card])) return true;
    // A face-down card must be uncovered before it can go anywhere.
    if (faceDown && !done(l.covering[card])) return false;
    const int rank = card / 4;
    if (rank == 0) return false;  // an Ace goes nowhere better than its foundation
    if (rank == KING) {
        for (int d = 0; d < Position::COLUMNS; ++d)
            if (d != c && done(l.whole[d])) return true;
        return false;
    }
    const int firstHost = (rank + 1) * 4 + ((card % 4) < 2 ? 2 : 0);
    for (const int host : {firstHost, firstHost + 1})
        if (!l.InColumn(host) || done(l.covering[host])) return true;
    return false;
}

}  // namespace

bool IsDeadEnd(const Position& p, RuleSet rules) {
    const Layout l(p);
    Cards left = 0;
    for (bool grew = true; grew;) {
        grew = false;
        for (Cards rest = l.inColumns & ~left; rest != 0; rest &= rest - 1) {
            const int card = __builtin_ctzll(rest);
            if (!CanLeave(p, l, card, left)) continue;
            left |= Bit(card);
            grew = true;
        }
    }
    // Standard rules need every card home; the game's own finish only needs every card turned up,
    // so only the cards lying on face-down ones must leave.
    Cards needed = 0;
    for (int c = 0; c < Position::COLUMNS; ++c) {
        if (rules == RuleSet::Standard) needed |= l.whole[c];
        else if (p.down[c] > 0) needed |= l.whole[c] & ~Bit(p.cards[c][0]);
    }
    return (needed & ~left) != 0;
}

}  // namespace Solver
