// The positions one search has already entered, in a table of fixed size, one entry for each layout
// with every waste size it was entered from. When a bucket is full a resident is overwritten: the
// search may then enter that position again, which costs time but never changes a verdict, because
// every key kept is exact.
#pragma once

#include <cstddef>
#include <cstdint>

#include "solver/LargePages.h"
#include "solver/PositionKey.h"

namespace Solver {

class TranspositionTable {
public:
    // Room for about `entries` keys (rounded up to a power of two, at least one bucket).
    explicit TranspositionTable(size_t entries);

    struct Met {
        // Recorded: the position is to be searched. Not fresh: the same layout was entered with wastes
        // from which the stock reaches every size this one reaches (they could do all this one can).
        bool fresh;
        // Not fresh: the smallest entry number given with that layout (0 when one came without), which
        // the search's low links take as what this position reaches.
        uint32_t number = 0;
    };
    // Records `key`, entered as `number`.
    Met Insert(PositionKey key, uint32_t number = 0);
    // Has the memory that Insert reads for `key` fetched.
    void Prefetch(const PositionKey& key) const {
        const size_t first = (key.Hash() & m_BucketMask) * BUCKET;
        PrefetchBytes(&m_Slots[first], &m_Slots[first] + BUCKET);
        PrefetchBytes(&m_Numbers[first], &m_Numbers[first] + BUCKET);
    }
    // Forgets every key. Cheap: keys carry the number of the search that stored them.
    void Clear();
    size_t Capacity() const { return m_Slots.size(); }

private:
    static constexpr size_t BUCKET = 4;
    LargeVector<PositionKey> m_Slots;
    LargeVector<uint32_t> m_Numbers;  // each slot's smallest entry number
    size_t m_BucketMask = 0;
    size_t m_Evictions = 0;  // turns the slot that gives way within a full bucket
    uint64_t m_Generation = 1;
};

}  // namespace Solver
