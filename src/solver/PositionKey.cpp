// Packing a position into its key.
#include "solver/PositionKey.h"

#include <utility>

#include "solver/Talon.h"

namespace Solver {

namespace {

constexpr int COLUMN_BITS = 25;
constexpr int TALON_HALF = Position::MAX_TALON / 2;  // talon bits kept in each of the first two words
constexpr uint64_t HALF_MASK = (uint64_t{1} << TALON_HALF) - 1;
static_assert(PositionKey::REACH_SHIFT == COLUMN_BITS, "the reachable sizes follow the last column");

// Face-down count (3 bits), run length (4), the run's first card (6), and one bit a card above it
// for which of the two suits of its colour it has (12).
uint32_t ColumnCode(const Position& p, int column) {
    const int down = p.down[column];
    const int length = p.count[column] - down;
    uint32_t code = static_cast<uint32_t>(down) | static_cast<uint32_t>(length) << 3;
    if (length == 0) return code;
    code |= static_cast<uint32_t>(p.cards[column][down]) << 7;
    for (int i = 1; i < length; ++i) code |= static_cast<uint32_t>(p.cards[column][down + i] & 1) << (12 + i);
    return code;
}

}  // namespace

uint64_t PositionKey::Hash() const {
    // Every bit of every word must reach the low bits that choose the bucket.
    uint64_t h = 0;
    for (int i = 0; i < 4; ++i) {
        const uint64_t w = i < 3 ? words[i] : words[i] & ((uint64_t{1} << REACH_SHIFT) - 1);
        h = (h ^ w) * 0x9e3779b97f4a7c15ull;
        h ^= h >> 32;
    }
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    return h ^ (h >> 32);
}

KeyMaker::KeyMaker(const Position& root, DrawCount draw, RuleSet rules, uint64_t mark)
    : m_Draw(draw), m_Rules(rules), m_Mark(mark) {
    m_TalonIndex.fill(-1);
    for (int i = 0; i < root.talonCount; ++i) m_TalonIndex[root.talon[i]] = static_cast<int8_t>(i);
}

PositionKey KeyMaker::Make(const Position& p) const {
    std::array<uint32_t, Position::COLUMNS> codes{};
    for (int c = 0; c < Position::COLUMNS; ++c) codes[c] = ColumnCode(p, c);
    // Columns without face-down cards can trade places: only their contents count, in a fixed order.
    std::array<uint32_t, Position::COLUMNS> open{};
    int opens = 0;
    for (int c = 0; c < Position::COLUMNS; ++c)
        if (p.down[c] == 0) open[opens++] = codes[c];
    // Insertion sort: at most seven codes.
    for (int i = 1; i < opens; ++i)
        for (int j = i; j > 0 && open[j - 1] > open[j]; --j) std::swap(open[j - 1], open[j]);
    for (int c = 0, k = 0; c < Position::COLUMNS; ++c)
        if (p.down[c] == 0) codes[c] = open[k++];

    uint64_t talon = 0;
    for (int i = 0; i < p.talonCount; ++i) talon |= uint64_t{1} << m_TalonIndex[p.talon[i]];
    const uint64_t reach = ReachableWasteSizes(p.talonCount, p.waste, m_Draw, m_Rules);

    PositionKey key;
    key.words[0] = codes[0] | uint64_t{codes[1]} << COLUMN_BITS | (talon & HALF_MASK) << (2 * COLUMN_BITS);
    key.words[1] = codes[2] | uint64_t{codes[3]} << COLUMN_BITS | (talon >> TALON_HALF) << (2 * COLUMN_BITS);
    key.words[2] = codes[4] | uint64_t{codes[5]} << COLUMN_BITS;
    key.words[3] = codes[6] | reach << PositionKey::REACH_SHIFT | m_Mark;
    return key;
}

}  // namespace Solver
