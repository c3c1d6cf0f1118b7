// Move generation and ordering. Order matters only for speed: turning face-down cards up and
// building the foundations come first, shuffling cards between columns and taking cards back from
// the foundations last.
#include "solver/MoveGenerator.h"

#include <algorithm>
#include <array>
#include <bit>

#include "solver/Talon.h"

namespace Solver {

namespace {

constexpr int KING = 12;
constexpr int NO_MOVE = -1;  // a score: the move is not worth trying

// Scores: higher is tried first.
constexpr int TURNS_UP_TO_FOUNDATION = 100;
constexpr int TURNS_UP = 80;  // plus the face-down cards of the column, so big columns open first
constexpr int TALON_TO_FOUNDATION = 70;
constexpr int TO_FOUNDATION = 60;
constexpr int EXPOSES_FOR_FOUNDATION = 55;
constexpr int FROM_TALON = 50;
constexpr int EMPTIES_COLUMN = 40;
constexpr int PARTIAL_RUN = 15;
constexpr int FROM_FOUNDATION = 5;
constexpr uint64_t SHAKE_RANGE = 160;  // wide enough to reorder most kinds of move

int FirstEmptyColumn(const Position& p) {
    for (int c = 0; c < Position::COLUMNS; ++c)
        if (p.Empty(c)) return c;
    return MoveGenerator::NO_COLUMN;
}

}  // namespace

void MoveGenerator::Shake(std::vector<Scored>& scored, int shake) {
    for (auto& s : scored) {
        uint64_t h = (uint64_t{s.move.kind} << 24 | uint64_t{s.move.from} << 16 | uint64_t{s.move.index} << 8 | s.move.to) ^
                     (static_cast<uint64_t>(shake) * 0x9e3779b97f4a7c15ull);
        h ^= h >> 29;
        h *= 0xbf58476d1ce4e5b9ull;
        h ^= h >> 32;
        s.score += static_cast<int>(h % SHAKE_RANGE);
    }
}

bool MoveGenerator::IsSafe(const Position& p, int card) {
    const int rank = Position::Rank(card);
    // Only an Ace could lie on a Two, and an Ace is never better anywhere than on its foundation.
    if (rank <= 1) return true;
    const int suit = Position::Suit(card);
    const int sibling = suit ^ 1;  // the other suit of the same colour
    const int opposite = (suit < 2) ? 2 : 0;
    // Cards taken back from a foundation may be laid on `card`; so the cards that could then be laid
    // on those must be on the foundations too, or this card could still be needed as a base.
    return p.foundation[opposite] >= rank && p.foundation[opposite + 1] >= rank && p.foundation[sibling] >= rank - 1;
}

MoveGenerator::Tidied MoveGenerator::ApplySafeMoves(Position& p, std::vector<Move>& made) const {
    Tidied tidied;
    for (bool moved = true; moved;) {
        moved = false;
        for (int c = 0; c < Position::COLUMNS; ++c) {
            if (p.Empty(c)) continue;
            const int top = p.Top(c);
            if (!p.FitsFoundation(top)) continue;
            // Not safe, the card goes home as a tidying move when it lies on a face-up card: taken
            // back onto that one (AddFoundationMoves offers it wherever it could help), it stands as
            // it stood. A column's face-up cards always form a run, so it fits the card under it.
            const bool safe = IsSafe(p, top);
            if (!safe && (p.count[c] < 2 || p.count[c] - 2 < p.down[c])) continue;
            const Move move{Move::ColumnToFoundation, static_cast<uint8_t>(c), 0, 0};
            p.Apply(move);
            made.push_back(move);
            if (!safe) {
                tidied.columns |= static_cast<uint8_t>(1u << c);
                tidied.suits |= static_cast<uint8_t>(1u << Position::Suit(top));
            }
            moved = true;
        }
        moved = SafeMoveFromTalon(p, made) || moved;
        // Each tidying move puts a card home or a run on a twin of the first suit, so they come to an end.
        if (!moved) moved = MoveToFirstTwin(p, made, tidied);
    }
    return tidied;
}

// With one card a press every talon card can be reached at any time, so taking a safe one out changes
// nothing else. With three a press it would shift which cards come up, so none is taken out unasked.
bool MoveGenerator::SafeMoveFromTalon(Position& p, std::vector<Move>& made) const {
    if (m_Draw != DrawCount::One) return false;
    bool moved = false;
    for (int i = 0; i < p.talonCount;) {
        const int card = p.talon[i];
        if (!p.FitsFoundation(card) || !IsSafe(p, card)) {
            ++i;
            continue;
        }
        const Move move{Move::TalonToFoundation, static_cast<uint8_t>(i + 1), 0, 0};
        p.Apply(move);
        made.push_back(move);
        moved = true;
    }
    return moved;
}

// What the moves of one position are judged by: which cards could be moved somewhere now, and which
// foundation cards are worth taking back. Card sets are bit masks (bit rank * 4 + suit), so that the
// scan, made at every position, is a few passes over the columns and the ranks.
struct MoveGenerator::Scan {
    Scan(const Position& position, DrawCount draw, RuleSet rules)
        : p(position), firstEmpty(FirstEmptyColumn(position)), drawOne(draw == DrawCount::One) {
        sizes = p.talonCount ? ReachableWasteSizes(p.talonCount, p.waste, draw, rules) : 0;
        for (int c = 0; c < Position::COLUMNS; ++c) {
            if (p.count[c] == 0) continue;
            for (int i = p.down[c]; i < p.count[c]; ++i) movable |= Bit(p.cards[c][i]);
            const Cards base = Bit(p.cards[c][p.down[c]]);
            bases |= base;
            if (p.down[c] > 0) basesOnFaceDown |= base;
            heads |= Bit(p.cards[c][0]);
            topOf[p.Top(c)] = static_cast<int8_t>(c);
            tops |= Bit(p.Top(c));
        }
        for (int size = 1; size <= p.talonCount; ++size)
            if ((sizes >> size & 1) != 0) inTalon |= Bit(p.talon[size - 1]);
        movable |= inTalon;
        for (int suit = 0; suit < Position::SUITS; ++suit)
            onFoundation |= ((Cards{1} << (4 * p.foundation[suit])) - 1) & (SUIT_0 << suit);
        FindUsefulReturns();
    }

    using Cards = uint64_t;
    static constexpr Cards SUIT_0 = 0x1111111111111;  // every card of suit 0
    static constexpr Cards Bit(int card) { return Cards{1} << card; }
    static bool Has(Cards cards, int card) { return (cards >> card & 1) != 0; }

    // The columns `card` may go to, in column order: those whose top card it fits (found by the two
    // cards it fits on, not by trying every column), and the first empty one for a King.
    template <typename Add>
    void ForEachDestination(int card, int source, Add add) const {
        if (Position::Rank(card) == KING) {
            if (firstEmpty != NO_COLUMN) add(firstEmpty);
            return;
        }
        const int host = Position::FirstHost(card);
        int a = Has(tops, host) ? topOf[host] : NO_COLUMN;
        int b = Has(tops, host + 1) ? topOf[host + 1] : NO_COLUMN;
        if (a > b) std::swap(a, b);
        for (const int d : {a, b})
            if (d != NO_COLUMN && d != source) add(d);
    }

    // Once a run headed by the twin of `card` has been moved off its host, the twin may usefully
    // follow onto that host: it comes from the talon or a foundation, or moving it turns a card up or
    // empties a column that a King waits for.
    bool TwinMayFollow(int card, bool kingWaiting) const {
        const int twin = card ^ 1;
        if (Has(onFoundation, twin)) return Has(returnUseful, twin);
        if (Has(inTalon, twin)) return !drawOne || CanCover(twin);
        if (!Has(bases, twin)) return false;
        return Has(basesOnFaceDown, twin) || kingWaiting;
    }

    bool OnFoundation(int card) const { return Has(onFoundation, card); }
    // A card could be laid on `card` soon: it can be moved now, or it lies on a foundation and taking
    // it back could help (never an Ace: it goes nowhere but its foundation).
    bool Available(int card) const { return Position::Rank(card) > 0 && Has(movable | (onFoundation & returnUseful), card); }
    bool CanCover(int card) const {
        if (Position::Rank(card) < 2) return false;
        const int below = Position::FirstCoverer(card);
        return Available(below) || Available(below + 1);
    }

    // A King could move into an empty column now to some purpose: one on face-down cards, in the
    // talon or on a foundation (a King already heading a column gains nothing).
    bool KingWaiting() const {
        for (int suit = 0; suit < Position::SUITS; ++suit) {
            const int king = KING * 4 + suit;
            if (Available(king) && !Has(heads, king)) return true;
        }
        return false;
    }

    // Taking cards back from a foundation only helps when, in the end, a card from a column or the
    // talon is laid on one of them. returnUseful holds a foundation card when taking back its
    // foundation's cards down to some card of at most its rank can lead there. Rank by rank, four
    // suits at a time: a card's hosts-to-be are the two cards one rank lower of the other colour.
    void FindUsefulReturns() {
        Cards useful = 0;  // the rank below's four bits
        for (int rank = 2; rank < Position::RANKS; ++rank) {
            const int lower = 4 * (rank - 1);
            const Cards coverers = ((movable | (onFoundation & returnUseful)) >> lower) & 0xF;
            const Cards covered = ((coverers & 0xC) ? 0x3 : 0) | ((coverers & 0x3) ? 0xC : 0);
            useful |= (onFoundation >> (4 * rank)) & covered;
            returnUseful |= useful << (4 * rank);
        }
    }

    const Position& p;
    int firstEmpty;
    bool drawOne;
    WasteSizes sizes = 0;
    Cards movable = 0;          // face up in a column, or a talon card the stock can bring up
    Cards inTalon = 0;          // a talon card the stock can bring up
    Cards onFoundation = 0;
    Cards bases = 0;            // each column's deepest face-up card
    Cards basesOnFaceDown = 0;  // those of them that lie on face-down cards
    Cards heads = 0;            // each column's bottom card
    Cards tops = 0;             // each column's top card
    Cards returnUseful = 0;     // see FindUsefulReturns
    std::array<int8_t, 52> topOf;  // the column a card of `tops` is the top card of
};

void MoveGenerator::Generate(const Position& p, std::vector<Move>& moves) const {
    thread_local std::vector<Scored> scored;
    scored.clear();
    const Scan scan(p, m_Draw, m_Rules);
    AddColumnMoves(scan, scored);
    AddTalonMoves(scan, scored);
    AddFoundationMoves(scan, scored, [](int, int) { return true; });
    Order(scored, moves);
}

void MoveGenerator::Order(std::vector<Scored>& scored, std::vector<Move>& moves) const {
    if (m_Shake != 0) Shake(scored, m_Shake);
    // Insertion sort: stable, and it allocates nothing for these short lists.
    for (size_t i = 1; i < scored.size(); ++i)
        for (size_t j = i; j > 0 && scored[j - 1].score < scored[j].score; --j) std::swap(scored[j - 1], scored[j]);
    moves.clear();
    for (const Scored& s : scored) moves.push_back(s.move);
}

bool MoveGenerator::Prepares(const Position& p, const Move& m) const {
    if (m.kind == Move::FoundationToColumn) return true;
    if (m.kind == Move::TalonToColumn) return m_Draw == DrawCount::One;
    return m.kind == Move::ColumnToColumn && m.index > p.down[m.from];
}

// Halfway positions are many (one or two for each position entered), so their moves are found
// directly rather than filtered out of all of them: in the order Generate would list them, since a
// stable sort keeps that order among the few left.
void MoveGenerator::FollowUps(const Position& before, const Move& first, const Position& after,
                              std::vector<Move>& moves) const {
    thread_local std::vector<Scored> scored;
    scored.clear();
    const Scan scan(after, m_Draw, m_Rules);
    const bool fromColumn = first.kind == Move::ColumnToColumn;
    const int target = fromColumn ? first.from : first.to;
    // Where the moved cards now begin: moving them straight back would undo `first`.
    const Back back = fromColumn ? Back{first.to, after.count[first.to] - (before.count[first.from] - first.index)}
                                 : Back{NO_COLUMN, 0};
    AddMovesOnto(scan, target, back, scored);
    // After a card back, another card back too: it may bare a card this chain needs, or need this
    // card to lie on. Two that do not depend on each other (another suit, not onto this card) lead to
    // the same position in either order, so only the order with the lower suit first is tried: else
    // a chain of n cards back would be tried in every one of its n! orders.
    const bool chain = first.kind == Move::FoundationToColumn;
    AddFoundationMoves(scan, scored, [&](int suit, int column) { return column == target || (chain && suit >= first.from); });
    Order(scored, moves);
}

// A move between columns is tried only where it may help at once: it turns a card up, it empties a
// column for a King that waits for one, or it bares a card that can go to its foundation or take a
// card waiting for it. Any other such move can wait until just before the move it prepares.
void MoveGenerator::AddColumnMoves(const Scan& scan, std::vector<Scored>& out) const {
    const Position& p = scan.p;
    const bool kingWaiting = scan.firstEmpty == NO_COLUMN && scan.KingWaiting();
    for (int c = 0; c < Position::COLUMNS; ++c) {
        if (p.Empty(c)) continue;
        AddToFoundation(scan, c, out);
        for (int i = p.down[c]; i < p.count[c]; ++i) {
            const int score = ColumnMoveScore(scan, c, i, kingWaiting);
            if (score == NO_MOVE) continue;
            scan.ForEachDestination(p.cards[c][i], c, [&](int d) {
                out.push_back({{Move::ColumnToColumn, static_cast<uint8_t>(c), static_cast<uint8_t>(i), static_cast<uint8_t>(d)}, score});
            });
        }
    }
}

void MoveGenerator::AddToFoundation(const Scan& scan, int column, std::vector<Scored>& out) {
    const Position& p = scan.p;
    if (!p.FitsFoundation(p.Top(column))) return;
    const bool turnsUp = p.count[column] - 1 == p.down[column] && p.down[column] > 0;
    out.push_back({{Move::ColumnToFoundation, static_cast<uint8_t>(column), 0, 0}, turnsUp ? TURNS_UP_TO_FOUNDATION : TO_FOUNDATION});
}

int MoveGenerator::ColumnMoveScore(const Scan& scan, int column, int index, bool kingWaiting) {
    const Position& p = scan.p;
    const int down = p.down[column];
    if (index == down && down > 0) return TURNS_UP + down;
    if (index == 0) return kingWaiting ? EMPTIES_COLUMN : NO_MOVE;
    if (p.FitsFoundation(p.cards[column][index - 1])) return EXPOSES_FOR_FOUNDATION;
    if (scan.TwinMayFollow(p.cards[column][index], kingWaiting)) return PARTIAL_RUN;
    return NO_MOVE;
}

bool MoveGenerator::TalonCardMayGoToColumn(const Scan& scan, int card) const {
    if (Position::Rank(card) == 0) return false;  // an Ace goes nowhere better than its foundation
    // With one card a press a talon card can be had at any time, so it only goes to a column when
    // a card waits to be laid on it. With three, taking it out also shifts what comes up.
    return m_Draw != DrawCount::One || scan.CanCover(card);
}

void MoveGenerator::AddMovesOnto(const Scan& scan, int target, Back back, std::vector<Scored>& out) const {
    const Position& p = scan.p;
    const int top = p.Top(target);
    if (Position::Rank(top) < 1) return;  // nothing lies on an Ace
    const int coverer = Position::FirstCoverer(top);
    const auto covers = [&](int card) { return card == coverer || card == coverer + 1; };
    const auto to = static_cast<uint8_t>(target);
    const bool kingWaiting = scan.firstEmpty == NO_COLUMN && scan.KingWaiting();
    for (int c = 0; c < Position::COLUMNS; ++c) {
        if (p.Empty(c)) continue;
        if (c == target) {
            if (back.column != NO_COLUMN) AddToFoundation(scan, c, out);  // the card bared goes home
            continue;
        }
        for (int i = p.down[c]; i < p.count[c]; ++i) {
            if (!covers(p.cards[c][i]) || (c == back.column && i == back.index)) continue;
            const int score = ColumnMoveScore(scan, c, i, kingWaiting);
            if (score != NO_MOVE) out.push_back({{Move::ColumnToColumn, static_cast<uint8_t>(c), static_cast<uint8_t>(i), to}, score});
        }
    }
    for (int size = 1; size <= p.talonCount; ++size) {
        const int card = p.talon[size - 1];
        if ((scan.sizes >> size & 1) == 0 || !covers(card) || !TalonCardMayGoToColumn(scan, card)) continue;
        out.push_back({{Move::TalonToColumn, static_cast<uint8_t>(size), 0, to}, FROM_TALON});
    }
}

void MoveGenerator::AddTalonMoves(const Scan& scan, std::vector<Scored>& out) const {
    const Position& p = scan.p;
    for (int size = 1; size <= p.talonCount; ++size) {
        if ((scan.sizes >> size & 1) == 0) continue;
        const int card = p.talon[size - 1];
        const auto from = static_cast<uint8_t>(size);
        if (p.FitsFoundation(card)) out.push_back({{Move::TalonToFoundation, from, 0, 0}, TALON_TO_FOUNDATION});
        if (!TalonCardMayGoToColumn(scan, card)) continue;
        scan.ForEachDestination(card, NO_COLUMN, [&](int d) {
            out.push_back({{Move::TalonToColumn, from, 0, static_cast<uint8_t>(d)}, FROM_TALON});
        });
    }
}

// A card comes back from its foundation only on the way to a card waiting to be laid on one.
template <typename Keep>
void MoveGenerator::AddFoundationMoves(const Scan& scan, std::vector<Scored>& out, Keep keep) {
    const Position& p = scan.p;
    for (int suit = 0; suit < Position::SUITS; ++suit) {
        if (p.foundation[suit] == 0) continue;
        const int card = (p.foundation[suit] - 1) * 4 + suit;
        if (!Scan::Has(scan.returnUseful, card)) continue;
        scan.ForEachDestination(card, NO_COLUMN, [&](int d) {
            if (!keep(suit, d)) return;
            out.push_back({{Move::FoundationToColumn, static_cast<uint8_t>(suit), 0, static_cast<uint8_t>(d)}, FROM_FOUNDATION});
        });
    }
}

bool MoveGenerator::MoveToFirstTwin(Position& p, std::vector<Move>& made, Tidied& tidied) {
    constexpr uint64_t SECOND_SUITS = 0xAAAAAAAAAAAAAull;  // suits 1 and 3
    uint64_t firstSuitTops = 0;  // the top cards of suits 0 and 2
    uint64_t covered = 0;        // the face-up cards with a card on them
    for (int c = 0; c < Position::COLUMNS; ++c) {
        if (p.Empty(c)) continue;
        const int top = p.Top(c);
        if (top % 2 == 0) firstSuitTops |= uint64_t{1} << top;
        for (int i = p.down[c]; i < p.count[c] - 1; ++i) covered |= uint64_t{1} << p.cards[c][i];
    }
    // A host of a second suit whose twin of the first suit is a top card (twins differ in bit 0).
    const uint64_t hosts = covered & SECOND_SUITS & firstSuitTops << 1;
    if (hosts == 0) return false;
    const int host = std::countr_zero(hosts);
    int from = 0;
    int to = 0;
    int index = 0;
    for (int c = 0; c < Position::COLUMNS; ++c) {
        if (p.Empty(c)) continue;
        if (p.Top(c) == (host ^ 1)) to = c;
        for (int i = p.down[c]; i < p.count[c] - 1; ++i)
            if (p.cards[c][i] == host) {
                from = c;
                index = i + 1;
            }
    }
    const Move move{Move::ColumnToColumn, static_cast<uint8_t>(from), static_cast<uint8_t>(index), static_cast<uint8_t>(to)};
    p.Apply(move);
    made.push_back(move);
    tidied.columns |= static_cast<uint8_t>(1u << from | 1u << to);
    return true;
}

}  // namespace Solver
