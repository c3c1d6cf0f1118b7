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

#include <algorithm>
#include <array>
#include <cstdint>

#include "solver/Talon.h"

namespace Solver {

namespace {

using Cards = uint64_t;  // bit `card` for each card

constexpr Cards Bit(int card) { return Cards{1} << card; }

constexpr int KING = Position::RANKS - 1;
constexpr int8_t NOWHERE = -1;
constexpr int8_t EMPTY_COLUMN = 52;  // where a King goes instead of onto a host

struct Layout {
    Layout(const Position& p, DrawCount draw, RuleSet rules) {
        column.fill(NOWHERE);
        for (int c = 0; c < Position::COLUMNS; ++c) {
            Cards above = 0;
            for (int i = p.count[c] - 1; i >= 0; --i) {
                const int card = p.cards[c][i];
                column[card] = static_cast<int8_t>(c);
                index[card] = static_cast<int8_t>(i);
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
        // What must be home before each card can go there: every lower card of its suit that lies
        // in the talon or a column.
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
// run they lie on (a column card is bared only when the card right on it goes by itself). `homed`:
// those of them that can go home. `laid`: the talon and foundation cards that can be laid on a
// column, the only way they can take a card.
struct Reached {
    Cards left = 0;
    Cards moved = 0;
    Cards homed = 0;
    Cards laid = 0;
    std::array<int8_t, 52> via{};  // the only host a card had when it first moved onto one, or NOWHERE

    static Reached None() {
        Reached r;
        r.via.fill(NOWHERE);
        return r;
    }

    bool Left(Cards needed) const { return (needed & ~left) == 0; }
    bool Moved(Cards needed) const { return (needed & ~moved) == 0; }
    bool Homed(Cards needed) const { return (needed & ~homed) == 0; }
    bool Bared(const Layout& l, int card) const { return (l.onTop[card] & ~moved) == 0; }
};

// A host that two cards would share: `late` may lie on `host` only once `first` has gone home or the
// other host of the two, `other`, can take a card.
struct Limit {
    int host = -1;
    int other = -1;
    int late = -1;
    int first = -1;
};

bool Available(const Layout& l, int host, const Reached& r) {
    return l.InColumn(host) ? r.Bared(l, host) : (r.laid & Bit(host)) != 0;
}

// Where `card`, free to move, may go other than its foundation: the host it may lie on, EMPTY_COLUMN
// for a King, or NOWHERE.
int MoveOver(const Layout& l, int card, const Reached& r, const Limit& limit) {
    const int rank = card / 4;
    if (rank == 0) return NOWHERE;  // an Ace goes nowhere better than its foundation
    if (rank == KING) {
        for (int d = 0; d < Position::COLUMNS; ++d)
            if (d != l.column[card] && r.Left(l.whole[d])) return EMPTY_COLUMN;
        return NOWHERE;
    }
    const int firstHost = (rank + 1) * 4 + ((card % 4) < 2 ? 2 : 0);
    for (const int host : {firstHost, firstHost + 1}) {
        if (host == limit.host && card == limit.late && !(r.homed & Bit(limit.first)) &&
            !Available(l, limit.other, r))
            continue;
        if (Available(l, host, r)) return host;
    }
    return NOWHERE;
}

// `card` is carried along when the card beneath it in the same face-up run moves.
bool IsCarried(const Position& p, const Layout& l, int card, const Reached& r) {
    const int c = l.column[card];
    const int i = l.index[card];
    return i > p.down[c] && (r.left & Bit(p.cards[c][i - 1]));
}

// `cards` holds at least `count` cards, one or two: cheaper than counting them all.
bool AtLeast(Cards cards, int count) { return count == 1 ? cards != 0 : (cards & (cards - 1)) != 0; }

// The stock can bring talon card `card` up once the cards found so far have left.
bool ComesUp(const Layout& l, int card, const Reached& r) {
    return (l.reachable & Bit(card)) || (r.left & l.later[card]) ||
           AtLeast(r.left & l.earlier[card], l.shifts[card]);
}

// What a card that moves onto `to` shows about its host: the host, if the card had no other.
int8_t Via(const Layout& l, int to, const Reached& r) {
    return to == EMPTY_COLUMN || Available(l, to ^ 1, r) ? NOWHERE : static_cast<int8_t>(to);
}

// How the closed set of the test without limits grew, pass by pass, so that a test with a limit
// can start from what it found before either card of the limit moved onto a host.
struct Trail {
    static constexpr int KEPT = 48;  // passes kept; later ones start from the last kept
    std::array<Reached, KEPT> after;
    std::array<uint8_t, 52> firstMove{};  // the pass in which a card first moved onto a host
    int passes = 0;

    Reached Before(int pass) const {
        if (pass <= 1) return Reached::None();
        return after[static_cast<size_t>(std::min(pass - 1, KEPT) - 1)];
    }
};

// The smallest closed set of what can happen that holds `r`, which must hold only what can happen.
Reached Reach(const Position& p, const Layout& l, const Limit& limit, Reached r, Trail* trail = nullptr) {
    const Cards offColumns = ~l.inColumns & ((Cards{1} << 52) - 1);
    for (bool grew = true; grew;) {
        grew = false;
        const int pass = trail ? ++trail->passes : 0;
        const auto moveOnto = [&](int card, int to) {
            if ((r.moved | r.laid) & Bit(card)) return;
            r.via[card] = Via(l, to, r);
            if (trail) trail->firstMove[card] = static_cast<uint8_t>(std::min(pass, 255));
        };
        for (Cards rest = (l.inColumns | l.inTalon) & ~r.homed; rest != 0; rest &= rest - 1) {
            const int card = __builtin_ctzll(rest);
            const Cards bit = Bit(card);
            const bool inColumn = l.InColumn(card);
            // Home once bared or brought up; elsewhere also, for a face-up card, with the run on it.
            const bool free = inColumn ? r.Bared(l, card) : ComesUp(l, card, r);
            if (free && r.Homed(l.homeFirst[card])) {
                r.homed |= bit;
                r.moved |= bit;
                r.left |= bit;
                grew = true;
            } else if (const int to = !(r.moved & bit) && (free || (inColumn && l.index[card] >= p.down[l.column[card]]))
                                          ? MoveOver(l, card, r, limit)
                                          : NOWHERE;
                       to != NOWHERE) {
                moveOnto(card, to);
                r.moved |= bit;
                r.left |= bit;
                grew = true;
            } else if (!(r.left & bit) && inColumn && IsCarried(p, l, card, r)) {
                r.left |= bit;
                grew = true;
            }
        }
        for (Cards rest = offColumns & ~r.laid; rest != 0; rest &= rest - 1) {
            const int card = __builtin_ctzll(rest);
            if (l.InTalon(card) && !ComesUp(l, card, r)) continue;
            const int to = MoveOver(l, card, r, limit);
            if (to == NOWHERE) continue;
            moveOnto(card, to);
            r.laid |= Bit(card);
            grew = true;
        }
        if (trail && pass <= Trail::KEPT) trail->after[static_cast<size_t>(pass - 1)] = r;
    }
    return r;
}

// The cards that must move by themselves for a win. Standard rules need every card home, and a card
// only ever goes home by itself; the game's own finish only needs every card turned up, so only the
// cards lying right on face-down ones must go.
Cards Needed(const Position& p, const Layout& l, RuleSet rules) {
    if (rules == RuleSet::Standard) return l.inColumns | l.inTalon;
    Cards needed = 0;
    for (int c = 0; c < Position::COLUMNS; ++c)
        for (int i = 1; i <= p.down[c]; ++i) needed |= Bit(p.cards[c][i]);
    return needed;
}

}  // namespace

bool IsDeadEnd(const Position& p, DrawCount draw, RuleSet rules) {
    const Layout l(p, draw, rules);
    const Cards needed = Needed(p, l, rules);
    thread_local Trail trail;
    trail.passes = 0;
    const Reached all = Reach(p, l, Limit{}, Reached::None(), &trail);
    if (!all.Moved(needed)) return true;
    // Two alike cards that must both move onto others, while only one of their two hosts can take a
    // card: whichever lies on it first keeps it until it goes home or the other host is free. The
    // position is dead when it is dead either way round.
    for (int rank = 1; rank < KING; ++rank) {
        for (int colour = 0; colour < 2; ++colour) {
            const int guest = rank * 4 + colour * 2;
            const Cards guests = Bit(guest) | Bit(guest + 1);
            if ((guests & ~(l.inColumns | l.inTalon)) != 0) continue;
            // Only where both went onto the same host while it was the only one, as far as the test
            // above saw: elsewhere they could not be held back.
            const int host = all.via[guest];
            if (host == NOWHERE || host != all.via[guest + 1]) continue;
            const Reached start = trail.Before(std::min(trail.firstMove[guest], trail.firstMove[guest + 1]));
            bool dead = true;
            for (const int first : {guest, guest + 1}) {
                const int late = first ^ 1;
                if (l.InColumn(host) && l.onTop[host] == Bit(late)) continue;  // `late` lies on it already
                dead = !Reach(p, l, Limit{host, host ^ 1, late, first}, start).Moved(needed);
                if (!dead) break;
            }
            if (dead) return true;
        }
    }
    return false;
}

}  // namespace Solver
