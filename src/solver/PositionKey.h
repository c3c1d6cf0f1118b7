// The compact key of a position within one search: the face-up runs, the face-down counts, the talon
// cards left and the waste sizes the stock can reach (face-down cards and foundations follow from these).
#pragma once

#include <array>
#include <cstdint>

#include "solver/Position.h"
#include "solver/Rules.h"
#include "solver/Talon.h"

namespace Solver {

// Where the waste stands is kept as the sizes reachable from there, because a position reaching more
// of them can do everything one reaching fewer can, in as many moves. That holds for the search only
// while MoveGenerator offers, with more talon cards at hand, every move it offers with fewer.
// Bits 25 to 49 of the last word hold the reachable waste sizes, bit 50 marks a key of the draw-one
// game kept by a draw-three search, bits 51 to 63 stay zero; the other bits tell positions apart up
// to where the waste stands.
struct PositionKey {
    static constexpr int REACH_SHIFT = 25;
    static constexpr uint64_t REACH_MASK = ((uint64_t{1} << (Position::MAX_TALON + 1)) - 1) << REACH_SHIFT;
    static constexpr uint64_t DRAW_ONE_MARK = uint64_t{1} << (REACH_SHIFT + Position::MAX_TALON + 1);

    std::array<uint64_t, 4> words{};

    // Word by word: the table compares keys at every position, and a library call costs more there.
    bool operator==(const PositionKey& o) const {
        return words[0] == o.words[0] && words[1] == o.words[1] && words[2] == o.words[2] && words[3] == o.words[3];
    }
    WasteSizes Reach() const { return static_cast<WasteSizes>((words[3] & REACH_MASK) >> REACH_SHIFT); }
    // The same cards in the same places, wherever the waste stands.
    bool SamePlaces(const PositionKey& o) const {
        return words[0] == o.words[0] && words[1] == o.words[1] && words[2] == o.words[2] &&
               ((words[3] ^ o.words[3]) & ~REACH_MASK) == 0;
    }
    // Depends only on the places, so that every waste size of one layout meets in one bucket.
    uint64_t Hash() const;
};

// Builds keys for the positions of one search; `root` fixes the order in which talon cards are counted.
// `mark` goes into every key's last word, to keep the keys of one game apart from another's in the
// same table (PositionKey::DRAW_ONE_MARK).
class KeyMaker {
public:
    KeyMaker(const Position& root, DrawCount draw, RuleSet rules, uint64_t mark = 0);

    PositionKey Make(const Position& position) const;

private:
    std::array<int8_t, 52> m_TalonIndex{};  // a card's place in the root's talon, or -1
    DrawCount m_Draw;
    RuleSet m_Rules;
    uint64_t m_Mark;
};

}  // namespace Solver
