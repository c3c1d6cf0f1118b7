// The exact compact key of a position within one search: equal keys mean positions from which the
// same things can be done. Face-down cards and foundations follow from the rest, so only the face-up
// runs, the face-down counts and which talon cards are left (and where the waste stands) are kept.
#pragma once

#include <array>
#include <cstdint>

#include "solver/Position.h"
#include "solver/Rules.h"

namespace Solver {

// Bits 54 to 63 of the last word stay zero for the table's own use.
struct PositionKey {
    std::array<uint64_t, 4> words{};

    bool operator==(const PositionKey& o) const {
        return words[0] == o.words[0] && words[1] == o.words[1] && words[2] == o.words[2] && words[3] == o.words[3];
    }
    uint64_t Hash() const;
};

// Builds keys for the positions of one search; `root` fixes the order in which talon cards are counted.
class KeyMaker {
public:
    KeyMaker(const Position& root, DrawCount draw, RuleSet rules);

    PositionKey Make(const Position& position) const;

private:
    std::array<int8_t, 52> m_TalonIndex{};  // a card's place in the root's talon, or -1
    std::array<uint32_t, Position::MAX_TALON + 1> m_PassSizes{};  // PassWasteSizes by talon count
};

}  // namespace Solver
