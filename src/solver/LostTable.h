// The positions one solve has proved lost, kept from round to round, and the entry numbers of the
// positions the round in progress has entered (the search's low links need them, and a position
// entered once is not entered again in the same round). Of a fixed size: when a bucket is full an
// entry number gives way first, and the search may then enter that position again, which costs time
// but never changes a verdict, because every key kept is exact.
#pragma once

#include <cstddef>
#include <cstdint>

#include "solver/LargePages.h"
#include "solver/PositionKey.h"

namespace Solver {

class LostTable {
public:
    static constexpr uint32_t UNKNOWN = 0;             // not held: nothing is known of the position
    static constexpr uint32_t PROVED = UINT32_MAX;     // no line from the position wins
    static constexpr uint32_t LAST_NUMBER = PROVED - 1;  // entry numbers run from 1 to this

    // Room for about `entries` positions (rounded up to a power of two, at least one bucket).
    explicit LostTable(size_t entries);

    // Forgets everything: a new solve begins.
    void NewSolve();
    // Forgets the entry numbers of the round that ended (its proofs stay).
    void NewRound();

    // PROVED (for the position, or for the same layout with every waste size it reaches and more),
    // an entry number of this round (the smallest of those given to the position or to its layout
    // with every waste size it reaches and more: what they reach, it does), or UNKNOWN.
    uint32_t Find(const PositionKey& key) const;
    // Has the memory that Find and Enter read for `key` fetched.
    void Prefetch(const PositionKey& key) const {
        const Slot* bucket = &m_Slots[(key.Hash() & m_BucketMask) * BUCKET];
        PrefetchBytes(bucket, bucket + BUCKET);
    }
    // Records that the round entered `key` as entry `number`; returns the slot to prove it by.
    size_t Enter(const PositionKey& key, uint32_t number);
    // Marks the position entered as `number` proved lost, unless its slot has gone to another since.
    void Prove(size_t slot, uint32_t number);

    size_t Capacity() const { return m_Slots.size(); }

private:
    struct Slot {
        PositionKey key;
        uint32_t stamp = 0;   // the solve (proved) or the round (entered) that wrote it; 0 never is one
        uint32_t number = UNKNOWN;
    };
    bool Proved(const Slot& s) const { return s.number == PROVED && s.stamp == m_Solve; }
    bool Entered(const Slot& s) const { return s.number != PROVED && s.stamp == m_Round; }
    bool Live(const Slot& s) const { return Proved(s) || Entered(s); }
    uint32_t NextStamp();

    static constexpr size_t BUCKET = 4;
    LargeVector<Slot> m_Slots;
    size_t m_BucketMask = 0;
    size_t m_Evictions = 0;
    uint32_t m_Stamps = 0;  // the last stamp given out
    uint32_t m_Solve = 0;
    uint32_t m_Round = 0;
};

}  // namespace Solver
