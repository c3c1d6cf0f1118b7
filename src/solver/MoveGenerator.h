// The moves of a position worth trying, best first, the foundation moves that are always safe, and the
// tidying moves that stand for a move and its way back.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/Position.h"
#include "solver/Rules.h"

namespace Solver {

class MoveGenerator {
public:
    static constexpr int NO_COLUMN = -1;

    // `shake`: 0 for the plain order; any other value perturbs the order (the same way each time).
    MoveGenerator(DrawCount draw, RuleSet rules, int shake = 0) : m_Draw(draw), m_Rules(rules), m_Shake(shake) {}

    // The columns and foundations that tidying moves (below) used.
    struct Tidied {
        uint8_t columns = 0;  // bit c for column c
        uint8_t suits = 0;    // bit s for the foundation of suit s
    };
    // Plays every safe foundation move and every tidying move, one after another, and appends them to
    // `made`. A tidying move leads to a position from which one move leads back, so both have the same
    // verdict and the search need only know one of them: a run lying on one of two twin hosts (the two
    // cards of a rank and colour) while the other is a column's top card goes onto the twin of the
    // first suit, and a column's top card that lies on a face-up card (which it fits) and fits its
    // foundation goes there.
    Tidied ApplySafeMoves(Position& position, std::vector<Move>& made) const;
    // Every move the search needs to try, in the order to try them. Moves that another listed move
    // does at least as well (an Ace anywhere but its foundation, a King that already heads its column
    // moving to an empty one, one of several empty columns) are left out.
    void Generate(const Position& position, std::vector<Move>& moves) const;

    // Some moves are only worth making just before a move that uses what they made: a move between
    // columns that bares a face-up card (it goes to its foundation, or the other card that fits it is
    // laid on it), and with one card a draw a talon card laid on a column (a card is laid on it: any
    // talon card can be had at any time), and a card taken back from its foundation (a card is laid
    // on it, or another card is taken back from a foundation: left alone it would go home again as a
    // tidying move, unless the card under it has come back too, and two cards may each need the
    // other back first, as a Six of one suit lying on the Five that waits for the Six of the other).
    // So the search makes such a move only together with one of those (any moves between the two
    // could as well come first, since none of them can use the cards it concerns); cards taken back
    // one after another are all made together with the move that ends the chain.
    bool Prepares(const Position& position, const Move& move) const;
    // The moves of `after`, the position `first` (which Prepares) leads to from `before`, that use
    // what it made.
    void FollowUps(const Position& before, const Move& first, const Position& after, std::vector<Move>& moves) const;

    // `card` may go to its foundation now and no winning line needs it anywhere else: every card that
    // could be laid on it, and every card that could be laid on those, is on a foundation already.
    static bool IsSafe(const Position& position, int card);

    DrawCount Draw() const { return m_Draw; }

private:
    struct Scored {
        Move move;
        int score;
    };
    struct Scan;
    // Adds to every score a number fixed by the move and the shake.
    static void Shake(std::vector<Scored>& scored, int shake);
    void AddColumnMoves(const Scan& scan, std::vector<Scored>& out) const;
    void AddTalonMoves(const Scan& scan, std::vector<Scored>& out) const;
    // Those that `keep(suit, column)` keeps.
    template <typename Keep>
    static void AddFoundationMoves(const Scan& scan, std::vector<Scored>& out, Keep keep);
    // The move of the column's top card to its foundation, when it fits.
    static void AddToFoundation(const Scan& scan, int column, std::vector<Scored>& out);
    // The score of moving the run from `index` of `column` onto another column, or NO_MOVE.
    static int ColumnMoveScore(const Scan& scan, int column, int index, bool kingWaiting);
    bool TalonCardMayGoToColumn(const Scan& scan, int card) const;
    // Where a run just moved off a column begins now: moving it from there straight back is left out.
    struct Back {
        int column;  // NO_COLUMN: nothing moved off
        int index;
    };
    // The moves Generate lists that lay a card from a column or the talon on the top of `target`
    // (and, when `back` names a run moved off it, that top card to its foundation), in its order.
    void AddMovesOnto(const Scan& scan, int target, Back back, std::vector<Scored>& out) const;
    // Shakes, sorts best first (stable) and copies into `moves`.
    void Order(std::vector<Scored>& scored, std::vector<Move>& moves) const;
    bool SafeMoveFromTalon(Position& position, std::vector<Move>& made) const;
    static bool MoveToFirstTwin(Position& position, std::vector<Move>& made, Tidied& tidied);

    DrawCount m_Draw;
    RuleSet m_Rules;
    int m_Shake;
};

}  // namespace Solver
