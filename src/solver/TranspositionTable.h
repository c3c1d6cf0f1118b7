// The positions one search has already entered, in a table of fixed size. When a bucket is full a
// resident is overwritten: the search may then enter that position again, which costs time but never
// changes a verdict, because every key kept is exact.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/PositionKey.h"

namespace Solver {

class TranspositionTable {
public:
    // Room for about `entries` keys (rounded up to a power of two, at least one bucket).
    explicit TranspositionTable(size_t entries);

    // Records `key`; false when it was already there.
    bool Insert(PositionKey key);
    // Forgets every key. Cheap: keys carry the number of the search that stored them.
    void Clear();
    size_t Capacity() const { return m_Slots.size(); }

private:
    static constexpr size_t BUCKET = 4;
    std::vector<PositionKey> m_Slots;
    size_t m_BucketMask = 0;
    size_t m_Evictions = 0;  // turns the slot that gives way within a full bucket
    uint64_t m_Generation = 1;
};

}  // namespace Solver
