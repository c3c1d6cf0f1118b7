// The move rules: which cards may be picked up, where they may go, whether a pointer is over a pile,
// and the tests of the hint search. No state; the model passes its own piles to every call.
#pragma once

#include <vector>

#include "engine/CardCode.h"
#include "engine/Hint.h"
#include "engine/TableLink.h"
#include "platform/Math.h"

class Rule {
public:
    // Cards of pile `collum` from `index` to the top form a movable run (a waste card always does).
    bool CheckInCollum(const PileLists& Collums, int index, int collum) const;
    // Appends every legal destination of a run headed by `value`: foundations 7-10, then columns 0-6.
    void CheckAllCollum(const PileLists& collums, const TopCards& lastvaluecollums, int value,
                        std::vector<int>& result, int collum, const std::vector<int>& currentdrag) const;
    // The pointer counts as over the pile based at `des` (`isDes`: a foundation).
    bool CheckPosition(Platform::Vec2 position, Platform::Vec2 des, bool isDes) const;

    // The card `value` at `index` of column `collum` has a useful destination.
    bool CheckHintAllCollum(const PileLists& collums, const TopCards& lastvaluecollums, int value, int collum,
                            int index, const TableLink& table) const;
    // Fills `hintdes` with every useful destination of that card and its landing positions.
    void ComputeHintDes(const PileLists& collums, const TopCards& lastvaluecollums, int value, int collum,
                        int index, const PilePositions& pos, Hint& hintdes, const TableLink& table) const;
    // The waste's top card has a legal destination.
    bool CheckHintDrawCard(const std::vector<int>& listcarddraw, const PileLists& collums,
                           const TopCards& lastvaluecollums) const;
    // The same for the waste card at position `index`.
    bool CheckHintDrawCard(const std::vector<int>& listcarddraw, const PileLists& collums,
                           const TopCards& lastvaluecollums, int index) const;
    // Fills `hint` for the waste's top card.
    void ComputeHintDrawCard(const std::vector<int>& listcarddraw, const PileLists& collums,
                             const PilePositions& pos, const TopCards& lastvaluecollums, Hint& hint) const;
};
