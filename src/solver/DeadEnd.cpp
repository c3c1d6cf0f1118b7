// The dead-end test. A column card leaves onto its foundation (once it is the top card and every
// lower card of its suit is home), onto a card one rank higher of the other colour (once that card is
// a column's top, or, lying on a foundation or in the talon, can be laid on a column itself), a King
// into an empty column, or carried on the run it lies on. A talon card leaves the same ways once the
// stock can bring it up: now, or after cards before it in the talon have left (the ones after it move
// up; one card, or two where plain rules deal three a press and it lies two past a third place), or
// after the card just after it has (it lies on top of the waste then; under the game's rules, where
// the last cards come one a press, after any later card). The cards that can ever leave are found as
// the smallest set closed under these ways out; a card needed for a win that is not in it never leaves.
#include "solver/DeadEnd.h"

#include <array>
#include <bit>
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
                onTop[card] = i + 1 < p.count[c] ? Bit(p.cards[c][i + 1]) : 0;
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
            // Plain rules, three a press: a pass from an empty waste brings up every third card, so a
            // card two past such a place needs two cards before it gone (a turn of the stock later).
            shifts[card] = rules == RuleSet::Standard && draw == DrawCount::Three && (i + 1) % 3 == 2 ? 2 : 1;
            before |= Bit(card);
        }
        for (int i = 0; i < p.talonCount; ++i) {
            const int card = p.talon[i];
            later[card] = rules == RuleSet::Game ? inTalon & ~earlier[card] & ~Bit(card)
                          : i + 1 < p.talonCount ? Bit(p.talon[i + 1])
                                                 : 0;
        }
        // What must have gone by itself before each card's foundation is free: every lower card of
        // its suit that lies in the talon or a column.
        for (int suit = 0; suit < Position::SUITS; ++suit) {
            Cards lower = 0;
            for (int rank = 0; rank < Position::RANKS; ++rank) {
                const int card = rank * 4 + suit;
                homeFirst[card] = lower;
                lower |= Bit(card) & (inColumns | inTalon);
            }
        }
    }

    bool InColumn(int card) const { return (inColumns >> card) & 1; }
    bool InTalon(int card) const { return (inTalon >> card) & 1; }

    std::array<int8_t, 52> column{};
    std::array<int8_t, 52> index{};
    std::array<Cards, 52> covering{};   // the cards above it in its column
    std::array<Cards, 52> onTop{};      // the card right above it in its column
    std::array<Cards, 52> homeFirst{};  // see above
    std::array<Cards, 52> earlier{};    // the talon cards before it
    std::array<Cards, 52> later{};      // the later talon cards whose leaving can bring it up
    std::array<int8_t, 52> shifts{};    // how many earlier talon cards must leave to bring it up
    std::array<Cards, Position::COLUMNS> whole{};
    Cards inColumns = 0;
    Cards inTalon = 0;
    Cards reachable = 0;  // talon cards the stock can bring up as it stands
};

// What can happen once the cards found so far have. `left`: the column and talon cards that can leave
// where they lie. `moved`: those of them that can go by a move of their own, not only carried on the
// run they lie on (a column card is bared only when the card right on it goes by itself). `laid`:
// the talon and foundation cards that can be laid on a column, the only way they can take a card.
struct Reached {
    Cards left = 0;
    Cards moved = 0;
    Cards laid = 0;

    bool Left(Cards needed) const { return (needed & ~left) == 0; }
    bool Moved(Cards needed) const { return (needed & ~moved) == 0; }
    bool Bared(const Layout& l, int card) const { return (l.onTop[card] & ~moved) == 0; }
};

// `card`, free to move, may go somewhere other than its foundation.
bool CanMoveOver(const Layout& l, int card, const Reached& r) {
    const int rank = card / 4;
    if (rank == 0) return false;  // an Ace goes nowhere better than its foundation
    if (rank == KING) {
        for (int d = 0; d < Position::COLUMNS; ++d)
            if (d != l.column[card] && r.Left(l.whole[d])) return true;
        return false;
    }
    const int firstHost = (rank + 1) * 4 + ((card % 4) < 2 ? 2 : 0);
    for (const int host : {firstHost, firstHost + 1}) {
        if (l.InColumn(host) ? r.Bared(l, host) : (r.laid & Bit(host)) != 0) return true;
    }
    return false;
}

// `card` may leave its column by a move of its own: home once bared, or with the run on it.
bool CanMoveFromColumn(const Position& p, const Layout& l, int card, const Reached& r) {
    const bool bared = r.Bared(l, card);
    if (bared && r.Moved(l.homeFirst[card])) return true;
    // A face-down card must be bared before it can go anywhere.
    return (bared || l.index[card] >= p.down[l.column[card]]) && CanMoveOver(l, card, r);
}

// `card` is carried along when the card beneath it in the same face-up run moves.
bool IsCarried(const Position& p, const Layout& l, int card, const Reached& r) {
    const int c = l.column[card];
    const int i = l.index[card];
    return i > p.down[c] && (r.left & Bit(p.cards[c][i - 1]));
}

// The stock can bring talon card `card` up once the cards found so far have left.
bool ComesUp(const Layout& l, int card, const Reached& r) {
    return (l.reachable & Bit(card)) || (r.left & l.later[card]) ||
           std::popcount(r.left & l.earlier[card]) >= l.shifts[card];
}

}  // namespace

bool IsDeadEnd(const Position& p, DrawCount draw, RuleSet rules) {
    const Layout l(p, draw, rules);
    Reached r;
    const Cards offColumns = ~l.inColumns & ((Cards{1} << 52) - 1);
    for (bool grew = true; grew;) {
        grew = false;
        for (Cards rest = (l.inColumns | l.inTalon) & ~r.moved; rest != 0; rest &= rest - 1) {
            const int card = __builtin_ctzll(rest);
            if (l.InColumn(card) ? CanMoveFromColumn(p, l, card, r)
                                 : ComesUp(l, card, r) && (r.Moved(l.homeFirst[card]) || CanMoveOver(l, card, r))) {
                r.moved |= Bit(card);
                r.left |= Bit(card);
                grew = true;
            } else if (!(r.left & Bit(card)) && l.InColumn(card) && IsCarried(p, l, card, r)) {
                r.left |= Bit(card);
                grew = true;
            }
        }
        for (Cards rest = offColumns & ~r.laid; rest != 0; rest &= rest - 1) {
            const int card = __builtin_ctzll(rest);
            if (l.InTalon(card) && !ComesUp(l, card, r)) continue;
            if (!CanMoveOver(l, card, r)) continue;
            r.laid |= Bit(card);
            grew = true;
        }
    }
    // Standard rules need every card home, and a card only ever goes home by itself; the game's own
    // finish only needs every card turned up, so only the cards lying right on face-down ones must go.
    if (rules == RuleSet::Standard) return !r.Moved(l.inColumns | l.inTalon);
    Cards needed = 0;
    for (int c = 0; c < Position::COLUMNS; ++c)
        for (int i = 1; i <= p.down[c]; ++i) needed |= Bit(p.cards[c][i]);
    return !r.Moved(needed);
}

}  // namespace Solver
