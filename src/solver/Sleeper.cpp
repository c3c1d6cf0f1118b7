// What each kind of move uses.
#include "solver/Sleeper.h"

namespace Solver {

namespace {
constexpr uint16_t Column(int c) { return static_cast<uint16_t>(1u << c); }
constexpr uint16_t Foundation(int suit) { return static_cast<uint16_t>(1u << (Sleeper::FOUNDATION_SHIFT + suit)); }
}  // namespace

// `p` must be the position before the move is made, since the card and its host are read from
// where they lie there.
Sleeper Sleeper::Of(const Position& p, const Move& move) {
    Sleeper s;
    s.kind = move.kind;
    // Only adds to `uses`, so each case assigns its source bits before calling it; on an empty
    // column `host` stays -1.
    const auto layOn = [&](int column) {
        s.uses |= Column(column);
        s.to = static_cast<int8_t>(column);
        if (!p.Empty(column)) s.host = static_cast<int8_t>(p.Top(column));
    };
    switch (move.kind) {
        case Move::ColumnToFoundation:
            s.card = static_cast<int8_t>(p.Top(move.from));
            s.uses = Column(move.from) | Foundation(Position::Suit(s.card));
            break;
        case Move::ColumnToColumn:
            s.card = p.cards[move.from][move.index];
            s.uses = Column(move.from);
            layOn(move.to);
            break;
        case Move::TalonToFoundation:
            // For talon moves `from` is a waste size, so 3 names the card at talon[2].
            s.card = p.talon[move.from - 1];
            s.uses = TALON | Foundation(Position::Suit(s.card));
            break;
        case Move::TalonToColumn:
            s.card = p.talon[move.from - 1];
            s.uses = TALON;
            layOn(move.to);
            break;
        case Move::FoundationToColumn:
            // A foundation is kept as a count, so with four suits three cards on foundation 2 have
            // card (3 - 1) * 4 + 2 = 10 on top.
            s.card = static_cast<int8_t>((p.foundation[move.from] - 1) * Position::SUITS + move.from);
            s.uses = Foundation(move.from);
            layOn(move.to);
            break;
    }
    return s;
}

bool Sleeper::Is(const Position& p, const Move& move) const {
    // The comparison below leaves the kind out, so it is settled here.
    if (move.kind != kind) return false;
    const Sleeper other = Of(p, move);
    // The same card onto the same card: a safe move on the way may have changed what lies where.
    return other.card == card && other.to == to && other.host == host;
}

}  // namespace Solver
