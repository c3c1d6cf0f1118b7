// The dead-end test. A column card leaves onto its foundation (once it is the top card and every
// lower card of its suit is home), onto a card one rank higher of the other colour (once that card is
// a column's top, or, lying on a foundation or in the talon, can be laid on a column itself), a King
// into an empty column, or carried on the run it lies on. A talon card leaves the same ways once the stock can bring it up:
// now, or after a card before it in the talon has left (the ones after it move up), or after the card
// just after it has (it lies on top of the waste then; under the game's rules, where the last cards
// come one a press, after any later card). The cards that can ever leave are found as the smallest
// set closed under these ways out; a card needed for a win that is not in it never leaves.
#include "solver/DeadEnd.h"

#include <array>
#include <cstdint>

#include "solver/Talon.h"

namespace Solver {

namespace {

using Cards = uint64_t;  // bit `card` for each card

constexpr Cards Bit(int card) { return Cards{1} << card; }

constexpr int KING = Position::RANKS - 1;
constexpr int8_t NOWHERE = -1;

struct Layout {
    Layout(const Position& p, DrawCount draw, RuleSet rules) {
        column.fill(NOWHERE);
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
        const WasteSizes sizes = p.talonCount ? ReachableWasteSizes(p.talonCount, p.waste, draw, rules) : 0;
        Cards before = 0;
        for (int i = 0; i < p.talonCount; ++i) {
            const int card = p.talon[i];
            inTalon |= Bit(card);
            if ((sizes >> (i + 1)) & 1) reachable |= Bit(card);
            earlier[card] = before;
            before |= Bit(card);
        }
        for (int i = 0; i < p.talonCount; ++i) {
            const int card = p.talon[i];
            later[card] = rules == RuleSet::Game ? inTalon & ~earlier[card] & ~Bit(card)
                          : i + 1 < p.talonCount ? Bit(p.talon[i + 1])
                                                 : 0;
        }
        // What must have left before each card's foundation is free: every lower card of its suit
        // that lies in the talon or a column, and every card above one of those in its column.
        for (int suit = 0; suit < Position::SUITS; ++suit) {
            Cards lower = 0;
            for (int rank = 0; rank < Position::RANKS; ++rank) {
                const int card = rank * 4 + suit;
                homeFirst[card] = lower;
                if (InColumn(card)) lower |= Bit(card) | covering[card];
                if (InTalon(card)) lower |= Bit(card);
            }
        }
    }

    bool InColumn(int card) const { return (inColumns >> card) & 1; }
    bool InTalon(int card) const { return (inTalon >> card) & 1; }

    std::array<int8_t, 52> column{};
    std::array<int8_t, 52> index{};
    std::array<Cards, 52> covering{};   // the cards above it in its column
    std::array<Cards, 52> homeFirst{};  // see above
    std::array<Cards, 52> earlier{};    // the talon cards before it
    std::array<Cards, 52> later{};      // the later talon cards whose leaving can bring it up
    std::array<Cards, Position::COLUMNS> whole{};
    Cards inColumns = 0;
    Cards inTalon = 0;
    Cards reachable = 0;  // talon cards the stock can bring up as it stands
};

// `card`, free to move, may go somewhere other than its foundation once the cards of `left` have left
// and those of `laid` (off the columns) have been laid on them.
bool CanMoveOver(const Layout& l, int card, Cards left, Cards laid) {
    auto done = [left](Cards needed) { return (needed & ~left) == 0; };
    const int rank = card / 4;
    if (rank == 0) return false;  // an Ace goes nowhere better than its foundation
    if (rank == KING) {
        for (int d = 0; d < Position::COLUMNS; ++d)
            if (d != l.column[card] && done(l.whole[d])) return true;
        return false;
    }
    const int firstHost = (rank + 1) * 4 + ((card % 4) < 2 ? 2 : 0);
    for (const int host : {firstHost, firstHost + 1}) {
        if (l.InColumn(host) ? done(l.covering[host]) : (laid & Bit(host)) != 0) return true;
    }
    return false;
}

// `card` may leave its column once the cards of `left` have.
bool CanLeaveColumn(const Position& p, const Layout& l, int card, Cards left, Cards laid) {
    auto done = [left](Cards needed) { return (needed & ~left) == 0; };
    const int c = l.column[card];
    const int i = l.index[card];
    // Carried along when the card beneath it in the same face-up run moves.
    if (i > p.down[c] && (left & Bit(p.cards[c][i - 1]))) return true;
    if (done(l.covering[card] | l.homeFirst[card])) return true;
    // A face-down card must be uncovered before it can go anywhere.
    if (i < p.down[c] && !done(l.covering[card])) return false;
    return CanMoveOver(l, card, left, laid);
}

// The stock can bring talon card `card` up once the cards of `left` have left.
bool ComesUp(const Layout& l, int card, Cards left) {
    return (l.reachable & Bit(card)) || (left & (l.earlier[card] | l.later[card]));
}

}  // namespace

bool IsDeadEnd(const Position& p, DrawCount draw, RuleSet rules) {
    const Layout l(p, draw, rules);
    // `left`: the column and talon cards that can leave where they lie. `laid`: the talon and
    // foundation cards that can be laid on a column, the only way they can take a card themselves.
    Cards left = 0;
    Cards laid = 0;
    const Cards offColumns = ~l.inColumns & ((Cards{1} << 52) - 1);
    for (bool grew = true; grew;) {
        grew = false;
        for (Cards rest = (l.inColumns | l.inTalon) & ~left; rest != 0; rest &= rest - 1) {
            const int card = __builtin_ctzll(rest);
            const bool leaves = l.InColumn(card) ? CanLeaveColumn(p, l, card, left, laid)
                                                 : ComesUp(l, card, left) &&
                                                       ((l.homeFirst[card] & ~left) == 0 || CanMoveOver(l, card, left, laid));
            if (!leaves) continue;
            left |= Bit(card);
            grew = true;
        }
        for (Cards rest = offColumns & ~laid; rest != 0; rest &= rest - 1) {
            const int card = __builtin_ctzll(rest);
            if (l.InTalon(card) && !ComesUp(l, card, left)) continue;
            if (!CanMoveOver(l, card, left, laid)) continue;
            laid |= Bit(card);
            grew = true;
        }
    }
    // Standard rules need every card home; the game's own finish only needs every card turned up,
    // so only the cards lying on face-down ones must leave.
    Cards needed = rules == RuleSet::Standard ? l.inTalon : 0;
    for (int c = 0; c < Position::COLUMNS; ++c) {
        if (rules == RuleSet::Standard) needed |= l.whole[c];
        else if (p.down[c] > 0) needed |= l.whole[c] & ~Bit(p.cards[c][0]);
    }
    return (needed & ~left) != 0;
}

}  // namespace Solver
