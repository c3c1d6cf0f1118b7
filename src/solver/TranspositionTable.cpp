// Bucketed open addressing over exact keys, stamped with the number of the search that stored them;
// a layout met again from another waste adds its reachable sizes to the entry.
#include "solver/TranspositionTable.h"

#include <algorithm>
#include <bit>

namespace Solver {

namespace {
// Bits 54 to 62 of a key's last word are free: the stamp lives there. Zero is never a stamp, so
// a slot never written counts as free.
constexpr int STAMP_SHIFT = 54;
constexpr uint64_t STAMP_LIMIT = 1u << 9;
constexpr uint64_t STAMP_MASK = (STAMP_LIMIT - 1) << STAMP_SHIFT;

uint64_t Stamp(const PositionKey& key) { return (key.words[3] & STAMP_MASK) >> STAMP_SHIFT; }
}  // namespace

TranspositionTable::TranspositionTable(size_t entries) {
    const size_t buckets = std::bit_ceil(std::max<size_t>(entries / BUCKET, 1));
    m_Slots.resize(buckets * BUCKET);
    m_Numbers.resize(buckets * BUCKET);
    m_BucketMask = buckets - 1;
}

TranspositionTable::Met TranspositionTable::Insert(PositionKey key, uint32_t number) {
    const size_t first = (key.Hash() & m_BucketMask) * BUCKET;
    key.words[3] |= m_Generation << STAMP_SHIFT;
    auto take = [&](size_t slot) {
        m_Slots[slot] = key;
        m_Numbers[slot] = number;
        return Met{true};
    };
    for (size_t slot = first; slot < first + BUCKET; ++slot) {
        PositionKey& resident = m_Slots[slot];
        if (Stamp(resident) != m_Generation) return take(slot);
        if (!resident.SamePlaces(key)) continue;
        const uint64_t reach = key.words[3] & PositionKey::REACH_MASK;
        if ((reach & ~resident.words[3]) == 0) return Met{false, m_Numbers[slot]};
        resident.words[3] |= reach;
        m_Numbers[slot] = std::min(m_Numbers[slot], number);
        return Met{true};
    }
    return take(first + m_Evictions++ % BUCKET);
}

void TranspositionTable::Clear() {
    if (++m_Generation < STAMP_LIMIT) return;
    std::fill(m_Slots.begin(), m_Slots.end(), PositionKey{});
    m_Generation = 1;
}

}  // namespace Solver
