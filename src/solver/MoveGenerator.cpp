// Move generation and ordering. Order matters only for speed: turning face-down cards up and
// building the foundations come first, shuffling cards between columns and taking cards back from
// the foundations last.
#include "solver/MoveGenerator.h"

#include <algorithm>

#include "solver/Talon.h"

namespace Solver {

namespace {

constexpr int KING = 12;
constexpr int NO_COLUMN = -1;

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

int FirstEmptyColumn(const Position& p) {
    for (int c = 0; c < Position::COLUMNS; ++c)
        if (p.Empty(c)) return c;
    return NO_COLUMN;
}

// The columns `card` may go to: every column whose top it fits, and the first empty one for a King.
template <typename Add>
void ForEachDestination(const Position& p, int card, int source, int firstEmpty, Add add) {
    if (card / 4 == KING) {
        if (firstEmpty != NO_COLUMN) add(firstEmpty);
        return;
    }
    for (int d = 0; d < Position::COLUMNS; ++d)
        if (d != source && !p.Empty(d) && p.FitsColumn(card, d)) add(d);
}

}  // namespace

bool MoveGenerator::IsSafe(const Position& p, int card) {
    const int rank = card / 4;
    // Only an Ace could lie on a Two, and an Ace is never better anywhere than on its foundation.
    if (rank <= 1) return true;
    const int suit = card % 4;
    const int sibling = suit ^ 1;  // the other suit of the same colour
    const int opposite = (suit < 2) ? 2 : 0;
    // Cards taken back from a foundation may be laid on `card`; so the cards that could then be laid
    // on those must be on the foundations too, or this card could still be needed as a base.
    return p.foundation[opposite] >= rank && p.foundation[opposite + 1] >= rank && p.foundation[sibling] >= rank - 1;
}

void MoveGenerator::ApplySafeMoves(Position& p, std::vector<Move>& made) const {
    for (bool moved = true; moved;) {
        moved = false;
        for (int c = 0; c < Position::COLUMNS; ++c) {
            if (p.Empty(c)) continue;
            const int top = p.Top(c);
            if (!p.FitsFoundation(top) || !IsSafe(p, top)) continue;
            const Move move{Move::ColumnToFoundation, static_cast<uint8_t>(c), 0, 0};
            p.Apply(move);
            made.push_back(move);
            moved = true;
        }
        moved = SafeMoveFromTalon(p, made) || moved;
    }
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

void MoveGenerator::Generate(const Position& p, std::vector<Move>& moves) const {
    thread_local std::vector<Scored> scored;
    scored.clear();
    AddColumnMoves(p, scored);
    AddTalonMoves(p, scored);
    AddFoundationMoves(p, scored);
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) { return a.score > b.score; });
    moves.clear();
    for (const Scored& s : scored) moves.push_back(s.move);
}

void MoveGenerator::AddColumnMoves(const Position& p, std::vector<Scored>& out) const {
    const int firstEmpty = FirstEmptyColumn(p);
    for (int c = 0; c < Position::COLUMNS; ++c) {
        const int n = p.count[c];
        if (n == 0) continue;
        const int down = p.down[c];
        const auto& column = p.cards[c];
        const auto from = static_cast<uint8_t>(c);
        if (p.FitsFoundation(p.Top(c))) {
            const bool turnsUp = n - 1 == down && down > 0;
            out.push_back({{Move::ColumnToFoundation, from, 0, 0}, turnsUp ? TURNS_UP_TO_FOUNDATION : TO_FOUNDATION});
        }
        for (int i = down; i < n; ++i) {
            const int card = column[i];
            // A King at the bottom of its column gains nothing from another empty column.
            if (i == 0 && card / 4 == KING) continue;
            int score = PARTIAL_RUN;
            if (i == down && down > 0)
                score = TURNS_UP + down;
            else if (i == 0)
                score = EMPTIES_COLUMN;
            else if (p.FitsFoundation(column[i - 1]))
                score = EXPOSES_FOR_FOUNDATION;
            ForEachDestination(p, card, c, firstEmpty, [&](int d) {
                out.push_back({{Move::ColumnToColumn, from, static_cast<uint8_t>(i), static_cast<uint8_t>(d)}, score});
            });
        }
    }
}

void MoveGenerator::AddTalonMoves(const Position& p, std::vector<Scored>& out) const {
    if (p.talonCount == 0) return;
    const int firstEmpty = FirstEmptyColumn(p);
    const WasteSizes sizes = ReachableWasteSizes(p.talonCount, p.waste, m_Draw, m_Rules);
    for (int size = 1; size <= p.talonCount; ++size) {
        if ((sizes >> size & 1) == 0) continue;
        const int card = p.talon[size - 1];
        const auto from = static_cast<uint8_t>(size);
        if (p.FitsFoundation(card)) out.push_back({{Move::TalonToFoundation, from, 0, 0}, TALON_TO_FOUNDATION});
        if (card / 4 == 0) continue;  // an Ace goes nowhere better than its foundation
        ForEachDestination(p, card, NO_COLUMN, firstEmpty, [&](int d) {
            out.push_back({{Move::TalonToColumn, from, 0, static_cast<uint8_t>(d)}, FROM_TALON});
        });
    }
}

void MoveGenerator::AddFoundationMoves(const Position& p, std::vector<Scored>& out) const {
    const int firstEmpty = FirstEmptyColumn(p);
    for (int suit = 0; suit < Position::SUITS; ++suit) {
        // An Ace taken back could only lie on a Two, where it helps nothing.
        if (p.foundation[suit] < 2) continue;
        const int card = (p.foundation[suit] - 1) * 4 + suit;
        ForEachDestination(p, card, NO_COLUMN, firstEmpty, [&](int d) {
            out.push_back({{Move::FoundationToColumn, static_cast<uint8_t>(suit), 0, static_cast<uint8_t>(d)}, FROM_FOUNDATION});
        });
    }
}

}  // namespace Solver
