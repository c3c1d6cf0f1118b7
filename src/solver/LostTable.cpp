// Bucketed open addressing over exact keys; stale entries are told apart by their stamps, so
// starting a solve or a round costs nothing.
#include "solver/LostTable.h"

#include <algorithm>
#include <bit>

namespace Solver {

LostTable::LostTable(size_t entries) {
    const size_t buckets = std::bit_ceil(std::max<size_t>(entries / BUCKET, 1));
    m_Slots.resize(buckets * BUCKET);
    m_BucketMask = buckets - 1;
}

uint32_t LostTable::NextStamp() {
    if (++m_Stamps == 0) {
        // After four billion stamps the old ones would come back: wipe them all once.
        std::fill(m_Slots.begin(), m_Slots.end(), Slot{});
        m_Stamps = 1;
        m_Solve = m_Round = 0;
    }
    return m_Stamps;
}

void LostTable::NewSolve() {
    m_Solve = NextStamp();
    m_Round = NextStamp();
}

void LostTable::NewRound() { m_Round = NextStamp(); }

uint32_t LostTable::Find(const PositionKey& key) const {
    const Slot* bucket = &m_Slots[(key.Hash() & m_BucketMask) * BUCKET];
    uint32_t found = UNKNOWN;
    for (size_t i = 0; i < BUCKET; ++i) {
        const Slot& s = bucket[i];
        // The same layout with no fewer waste sizes at hand allows everything this one allows: lost
        // too when it is lost, and reaching what this one reaches when it was entered.
        if (!s.key.SamePlaces(key) || !Live(s) || (key.Reach() & ~s.key.Reach()) != 0) continue;
        if (Proved(s)) return PROVED;
        if (found == UNKNOWN || s.number < found) found = s.number;
    }
    return found;
}

size_t LostTable::Enter(const PositionKey& key, uint32_t number) {
    const size_t first = (key.Hash() & m_BucketMask) * BUCKET;
    // A free slot first, then one that only holds an entry number; a proof gives way last.
    size_t chosen = first + m_Evictions++ % BUCKET;
    for (size_t i = first; i < first + BUCKET; ++i) {
        if (!Live(m_Slots[i])) {
            chosen = i;
            break;
        }
        if (!Proved(m_Slots[i]) && Proved(m_Slots[chosen])) chosen = i;
    }
    m_Slots[chosen] = {key, m_Round, number};
    return chosen;
}

void LostTable::Prove(size_t slot, uint32_t number) {
    Slot& s = m_Slots[slot];
    if (s.number != number || s.stamp != m_Round) return;
    s.number = PROVED;
    s.stamp = m_Solve;
}

}  // namespace Solver
