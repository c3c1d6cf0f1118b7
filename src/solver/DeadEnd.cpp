// The dead-end test. A column card leaves onto its foundation (once it is the top card and every
// lower card of its suit is home), onto a card one rank higher of the other colour (once that card is
// a column's top, or, lying in the talon or on a foundation (there once every card above it can leave),
// can be laid on a column itself), a King into an empty column, or carried on the run it lies on. A
// talon card leaves the same ways once the stock can bring it up: now, or after cards before it in the
// talon have left (the ones after it move up; one card, or two where plain rules deal three a press
// and it lies two past a third place), or after the card just after it has (it lies on top of the
// waste then; under the game's rules, where the last cards come one a press, after any later card).
// The cards that can ever leave are found as the smallest set closed under these ways out; a card
// needed for a win that is not in it never leaves.
//
// The test runs at every position the search enters, so each pass of the closure works on whole card
// sets at once: a card's hosts and its suit's lower cards sit at fixed bit distances, and what depends
// on a card's neighbours in its column or the talon is updated only for the cards just added.
#include "solver/DeadEnd.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "solver/Talon.h"

namespace Solver {

namespace {

using Cards = uint64_t;  // bit `card` (rank * 4 + suit) for each card
using Places = uint32_t;  // bit i for the talon's card i

constexpr Cards Bit(int card) { return Cards{1} << card; }

constexpr int KING = Position::RANKS - 1;
constexpr int8_t NOWHERE = -1;
constexpr Cards ALL_CARDS = (Cards{1} << 52) - 1;
constexpr Cards SUIT_0 = 0x1111111111111;  // every card of suit 0
constexpr Cards KINGS = Cards{0xF} << (4 * KING);
constexpr Cards ACES = 0xF;

constexpr bool Several(Cards cards) { return (cards & (cards - 1)) != 0; }

// The cards one of whose two hosts (one rank higher, the other colour) is in `hosts`.
constexpr Cards Hosted(Cards hosts) {
    const Cards up = hosts >> 4;                                    // each host at its guests' rank
    const Cards pairs = (up | up >> 1) & 0x5555555555555555;       // suits 0 or 1, 2 or 3
    const Cards forLow = (pairs >> 2) & SUIT_0;                    // suits 0 and 1 lie on 2 or 3
    const Cards forHigh = (pairs << 2) & (SUIT_0 << 2);            // and the other way round
    return (forLow | forLow << 1 | forHigh | forHigh << 1) & ~ACES & ~KINGS;
}

// The cards of `free` that can go home one after another, with each suit's cards in `home` there
// already: from each suit's next card up to the first that is neither.
constexpr Cards GoHome(Cards home, Cards free) {
    // Every card lying above a missing card of its suit: a suit's cards lie four bits apart.
    Cards above = ~(home | free) & ALL_CARDS;
    above |= above << 4;
    above |= above << 8;
    above |= above << 16;
    above |= above << 32;
    return free & ~home & ~above;
}

// The foundation cards of `foundation` that can come off once those of `laid` have: a card leaves
// its foundation only after every card above it there has.
constexpr Cards Returnable(Cards foundation, Cards laid) {
    Cards under = (foundation & ~laid) >> 4;  // every card lying under a card still there
    under |= under >> 4;
    under |= under >> 8;
    under |= under >> 16;
    under |= under >> 32;
    return foundation & ~under;
}

struct Layout {
    Layout(const Position& p, DrawCount draw, RuleSet rules) {
        for (int c = 0; c < Position::COLUMNS; ++c) {
            Cards run = 0;  // the cards above the one at i
            for (int i = p.count[c] - 1; i >= 0; --i) {
                const int card = p.cards[c][i];
                below[card] = i > 0 ? Bit(p.cards[c][i - 1]) : 0;
                if (i >= p.down[c]) {
                    faceUp |= Bit(card);
                    runAbove[card] = run;
                }
                run |= Bit(card);
            }
            inColumns |= run;
            if (p.count[c] == 0) {
                ++emptyColumns;
                continue;
            }
            tops |= Bit(p.Top(c));
            const int bottom = p.cards[c][0];
            bottoms |= Bit(bottom);
            kingsAbove[bottom] = run & KINGS;
        }
        const WasteSizes sizes = p.talonCount ? ReachableWasteSizes(p.talonCount, p.waste, draw, rules) : 0;
        talonCount = p.talonCount;
        for (int i = 0; i < p.talonCount; ++i) {
            talon[i] = p.talon[i];
            place[p.talon[i]] = static_cast<int8_t>(i);
            inTalon |= Bit(p.talon[i]);
            if ((sizes >> (i + 1)) & 1) reachable |= Places{1} << i;
            // Plain rules, three a press: a pass from an empty waste brings up every third card, so a
            // card two past such a place needs two cards before it gone (a turn of the stock later).
            if (rules == RuleSet::Standard && draw == DrawCount::Three && (i + 1) % 3 == 2) twoBack |= Places{1} << i;
        }
        anyLater = rules == RuleSet::Game;
        foundation = ALL_CARDS & ~inColumns & ~inTalon;
    }

    bool InColumn(int card) const { return (inColumns >> card) & 1; }

    // The talon places the stock can bring up once the cards at places `gone` have left.
    Places ComeUp(Places gone) const {
        Places up = reachable;
        if (gone != 0) {
            up |= anyLater ? std::bit_floor(gone) - 1 : gone >> 1;
            const Places first = gone & -gone;
            const Places rest = gone & (gone - 1);
            const Places afterOne = ~((first << 1) - 1);
            const Places afterTwo = rest ? ~(((rest & -rest) << 1) - 1) : 0;
            up |= (afterOne & ~twoBack) | (afterTwo & twoBack);
        }
        return up & ((Places{1} << talonCount) - 1);
    }
    Cards CardsAt(Places places) const {
        Cards cards = 0;
        for (; places != 0; places &= places - 1) cards |= Bit(talon[std::countr_zero(places)]);
        return cards;
    }

    // Written for the cards they concern only: a test runs at every position, so nothing is cleared.
    std::array<Cards, 52> below;     // a column card: the card right under it, if any
    std::array<Cards, 52> runAbove;  // a face-up card: the cards above it, carried when it moves
    std::array<int8_t, 52> place;    // a talon card: its place in the talon
    std::array<Cards, 52> kingsAbove;  // a column's bottom card: the Kings in its column
    std::array<int8_t, Position::MAX_TALON> talon{};
    int talonCount = 0;
    Cards inColumns = 0;
    Cards faceUp = 0;
    Cards tops = 0;
    Cards bottoms = 0;  // each column's bottom card, the last to leave it
    int emptyColumns = 0;
    Cards inTalon = 0;
    Cards foundation = 0;
    Places reachable = 0;  // the talon cards the stock can bring up as it stands
    Places twoBack = 0;    // see above
    bool anyLater = false;  // any later talon card leaving brings a card up, not only the next one
};

// What can happen once the cards found so far have. `left`: the column and talon cards that can leave
// where they lie. `moved`: those of them that can go by a move of their own, not only carried on the
// run they lie on (a column card is bared only when the card right on it goes by itself). `homed`:
// those of them that can go home. `laid`: the talon and foundation cards that can be laid on a
// column, the only way they can take a card. `bared` and `up` follow from `moved` and `left`: the
// column cards with nothing left on them, and the talon cards the stock can bring up.
struct Reached {
    Cards left = 0;
    Cards moved = 0;
    Cards homed = 0;
    Cards laid = 0;
    Cards bared = 0;
    Cards up = 0;
    Places gone = 0;  // the talon places of the talon cards in `left`
    Places upPlaces = 0;

    static Reached Start(const Layout& l) {
        Reached r;
        r.bared = l.tops;
        r.upPlaces = l.ComeUp(0);
        r.up = l.CardsAt(r.upPlaces);
        return r;
    }
    bool Moved(Cards needed) const { return (needed & ~moved) == 0; }
};

// A host that two cards would share: `late` may lie on it only once `first` has gone home or the
// other host of the two, `other`, can take a card. Until then `late` cannot move onto any host.
struct Limit {
    int other;
    int late;
    int first;

    bool Holds(const Reached& r) const { return !(r.homed & Bit(first)) && !((r.bared | r.laid) & Bit(other)); }
};

// The two cards `card` may lie on, for a card between Ace and King.
Cards HostsOf(int card) {
    const int firstHost = Position::FirstHost(card);
    return Bit(firstHost) | Bit(firstHost + 1);
}

// The cards that may go onto a host or, Kings, into an empty column, with `hosts` free to take them.
// A column can be emptied once its bottom card can leave: whatever lies on a card leaves before it or
// with it.
Cards MoveOver(const Layout& l, const Reached& r, Cards hosts) {
    Cards can = Hosted(hosts);
    const Cards emptied = l.bottoms & r.left;
    if (l.emptyColumns != 0 || Several(emptied)) can |= KINGS;
    else if (emptied != 0) can |= KINGS & ~l.kingsAbove[std::countr_zero(emptied)];
    return can;
}

// How the closed set of the test without limits grew, pass by pass, so that a test with a limit
// can start from what it found before either card of the limit moved onto a host.
struct Trail {
    static constexpr int KEPT = 48;  // passes kept; later ones start from the last kept
    std::array<Reached, KEPT> after;
    std::array<uint8_t, 52> firstMove{};  // the pass in which a card first moved onto a host
    std::array<int8_t, 52> via{};         // the only host a card had when it first moved onto one, or NOWHERE
    int passes = 0;

    void NewTest() {
        passes = 0;
        via.fill(NOWHERE);
    }
    Reached Before(const Layout& l, int pass) const {
        if (pass <= 1) return Reached::Start(l);
        return after[static_cast<size_t>(std::min(pass - 1, KEPT) - 1)];
    }
    // Notes the first move onto a host of each card in `cards`, with `hosts` free to take it.
    void Moves(Cards cards, Cards hosts) {
        for (; cards != 0; cards &= cards - 1) {
            const int card = std::countr_zero(cards);
            firstMove[card] = static_cast<uint8_t>(std::min(passes, 255));
            if (Position::Rank(card) == KING) continue;
            const Cards free = HostsOf(card) & hosts;
            if (free != 0 && !Several(free)) via[card] = static_cast<int8_t>(std::countr_zero(free));
        }
    }
};

// One pass of the closure, with the cards `barred` kept off every host: adds to `r` what the cards
// found so far allow. False once nothing more can happen: `r` is then the smallest closed set of what
// can happen that holds what it held, which must be only what can happen. Inline, so that the sets
// stay in registers across the passes (a call a pass costs a sixth more).
inline bool Grow(const Layout& l, Reached& r, Trail* trail, Cards barred = 0) {
    const Cards hosts = r.bared | r.laid;
    const Cards can = MoveOver(l, r, hosts) & ~barred;
    const Cards free = r.bared | r.up;
    const Cards home = GoHome(r.homed | l.foundation, free);
    // A face-up column card can move with the run on it, a bared face-down one once turned up.
    const Cards move = (l.faceUp | free) & (l.inColumns | l.inTalon) & can & ~r.moved & ~home;
    const Cards laid = (Returnable(l.foundation, r.laid) | r.up) & can & ~r.laid;
    if ((home | move | laid) == 0) return false;
    if (trail) {
        ++trail->passes;
        trail->Moves((move | laid) & ~r.moved & ~r.laid, hosts);
    }
    r.homed |= home;
    r.moved |= home | move;
    r.laid |= laid;
    Cards gone = (home | move) & ~r.left;
    for (Cards rest = gone & l.faceUp; rest != 0; rest &= rest - 1) gone |= l.runAbove[std::countr_zero(rest)];
    gone &= ~r.left;
    r.left |= gone;
    for (Cards rest = (home | move) & l.inColumns; rest != 0; rest &= rest - 1)
        r.bared |= l.below[std::countr_zero(rest)];
    if (const Cards talon = gone & l.inTalon; talon != 0) {
        for (Cards rest = talon; rest != 0; rest &= rest - 1) r.gone |= Places{1} << l.place[std::countr_zero(rest)];
        const Places up = l.ComeUp(r.gone);
        r.up |= l.CardsAt(up & ~r.upPlaces);
        r.upPlaces = up;
    }
    if (trail && trail->passes <= Trail::KEPT) trail->after[static_cast<size_t>(trail->passes - 1)] = r;
    return true;
}

// Whether some card of `needed` never moves with `limit` in force, from `r`: what the test without
// limits found before the limit could matter. Once the limit no longer holds (`first` home, or
// `other` free) the rest can only find what that test found, where every needed card moved; and
// once every needed card has moved, nothing more can keep one back.
bool DeadWith(const Layout& l, const Limit& limit, Reached r, Cards needed) {
    while (limit.Holds(r) && !r.Moved(needed))
        if (!Grow(l, r, nullptr, Bit(limit.late))) return !r.Moved(needed);
    return false;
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
    trail.NewTest();
    Reached all = Reached::Start(l);
    while (Grow(l, all, &trail)) {
    }
    if (!all.Moved(needed)) return true;
    // Two alike cards that must both move onto others, while only one of their two hosts can take a
    // card: whichever lies on it first keeps it until it goes home or the other host is free. The
    // position is dead when it is dead either way round.
    for (int rank = 1; rank < KING; ++rank) {
        for (int colour = 0; colour < 2; ++colour) {
            const int guest = rank * 4 + colour * 2;
            const Cards guests = Bit(guest) | Bit(guest + 1);
            if ((guests & l.foundation) != 0) continue;
            // Only where both went onto the same host while it was the only one, as far as the test
            // above saw: elsewhere they could not be held back.
            const int host = trail.via[guest];
            if (host == NOWHERE || host != trail.via[guest + 1]) continue;
            // Until `late` first moved onto a host, keeping it off every host changes nothing, so the
            // test with the limit takes up from there. The way round that starts later goes first: it
            // takes fewer passes, and either way round that can win settles the pair.
            const int early = trail.firstMove[guest] <= trail.firstMove[guest + 1] ? guest : guest + 1;
            bool dead = true;
            for (const int first : {early, early ^ 1}) {
                const int late = first ^ 1;
                if (l.InColumn(late) && l.below[late] == Bit(host)) continue;  // `late` lies on it already
                dead = DeadWith(l, Limit{host ^ 1, late, first}, trail.Before(l, trail.firstMove[late]), needed);
                if (!dead) break;
            }
            if (dead) return true;
        }
    }
    return false;
}

}  // namespace Solver
