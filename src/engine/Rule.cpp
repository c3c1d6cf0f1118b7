// Move legality and the hint tests.
#include "engine/Rule.h"

#include <cmath>

namespace {

using CC = CardCode;
constexpr int FIRST_FOUNDATION = Pile::FIRST_FOUNDATION;
constexpr int TOTAL = GameData::TOTAL_COLLUM;
constexpr int COLUMNS = GameData::NUMBER_COLLUM;

// `value` may go onto the foundation whose cards are `pile` (top `top`).
bool FitsFoundation(int value, const std::vector<int>& pile, int top) {
    // `top` is read only when the pile has cards, so whatever is held as the top of an empty pile
    // does not matter.
    if (pile.empty()) return CC::IsAce(value);
    return CC::SameSuit(value, top) && CC::IsOneRankAbove(value, top);
}

// `value` may go onto the column whose cards are `pile` (top `top`).
bool FitsColumn(int value, const std::vector<int>& pile, int top) {
    // The rank test has its arguments the other way round from the foundation test, because ranks
    // fall towards the top of a column: a black Eight fits on a red Nine.
    if (pile.empty()) return CC::IsKing(value);
    return CC::OppositeColour(top, value) && CC::IsOneRankAbove(top, value);
}

// A tableau card is worth sending to this foundation: an Ace to an empty one, another card only from
// the top of its column.
bool FoundationUseful(int value, bool onTop, const std::vector<int>& pile, int top) {
    return (CC::IsAce(value) || onTop) && FitsFoundation(value, pile, top);
}

// Moving the run at `index` of `source` uncovers a face-down card or empties the column.
bool UncoversOrEmpties(const std::vector<int>& source, int index, const TableLink& table) {
    // Index 0 is tested first, which keeps `index - 1` from reading before the start of the
    // column. Whether the card below lies face up is asked of the table, not worked out from the
    // piles.
    return index == 0 || !table.GetStateCard(source[index - 1]);
}

// Columns grow downwards on screen, so `dy` is subtracted from the base.
Platform::Vec3 At(Platform::Vec2 base, float dy, float depth) { return {base.x, base.y - dy, depth}; }

void AddDestination(Hint& hint, int collum, Platform::Vec3 landing) {
    hint.ListDes.push_back(collum);
    hint.ListPos.push_back(landing);
}

}  // namespace

bool Rule::CheckInCollum(const PileLists& Collums, int index, int collum) const {
    // This has to come before the indexing below, which only suits piles 0 to 10.
    if (collum >= TOTAL) return true;  // a waste card moves alone
    const std::vector<int>& pile = Collums[collum];
    const int n = static_cast<int>(pile.size());
    if (n < 2 || index >= n - 1) return true;
    // Compares each neighbouring pair up to the top: with 6 cards and index 3 it tests 3 with 4,
    // then 4 with 5. A foundation holds one suit, so there only its top card passes, through the
    // return above.
    for (int i = index; i < n - 1; ++i) {
        if (!CC::OppositeColour(pile[i], pile[i + 1])) return false;
        if (!CC::IsOneRankAbove(pile[i], pile[i + 1])) return false;
    }
    return true;
}

void Rule::CheckAllCollum(const PileLists& collums, const TopCards& lastvaluecollums, int value,
                          std::vector<int>& result, int /*collum*/, const std::vector<int>& currentdrag) const {
    // A run never goes to a foundation; an Ace always moves alone.
    const bool single = CC::IsAce(value) || currentdrag.size() == 1;
    // Matches are appended and `result` is not cleared here, so entries the caller left in it stay
    // in front.
    for (int c = FIRST_FOUNDATION; c < TOTAL; ++c)
        if (single && FitsFoundation(value, collums[c], lastvaluecollums[c])) result.push_back(c);
    for (int c = 0; c < COLUMNS; ++c)
        if (FitsColumn(value, collums[c], lastvaluecollums[c])) result.push_back(c);
}

bool Rule::CheckPosition(Platform::Vec2 position, Platform::Vec2 des, bool isDes) const {
    // With a card width of 2 and a padding of 0.5, the pointer may be up to 1.5 to either side of
    // the base.
    const float tolerance = GameData::CARD_WIDTH * 0.5f + GameData::CARD_PADDING_WIDTH;
    if (std::fabs(position.x - des.x) > tolerance) return false;
    // The vertical test is open on one side. With a base at y 0 and a card height of 3, a
    // foundation accepts y above -3 with no upper limit, and a column accepts y below 3 with no
    // lower limit, since its cards hang down from the base.
    if (isDes) return position.y + GameData::CARD_HEIGHT > des.y;
    return position.y < des.y + GameData::CARD_HEIGHT;
}

bool Rule::CheckHintAllCollum(const PileLists& collums, const TopCards& lastvaluecollums, int value, int collum,
                              int index, const TableLink& table) const {
    const std::vector<int>& source = collums[collum];
    const bool onTop = index == static_cast<int>(source.size()) - 1;
    // A foundation hit counts at once, whether or not the move uncovers anything.
    for (int c = FIRST_FOUNDATION; c < TOTAL; ++c)
        if (FoundationUseful(value, onTop, collums[c], lastvaluecollums[c])) return true;
    for (int c = 0; c < COLUMNS; ++c) {
        if (collums[c].empty()) {
            // A King already heading its column gains nothing from another empty one.
            if (CC::IsKing(value) && index != 0) return true;
            continue;
        }
        // The uncovering test depends on the source alone, not on `c`, so the first column that
        // fits settles the answer, even when that answer is false.
        if (FitsColumn(value, collums[c], lastvaluecollums[c])) return UncoversOrEmpties(source, index, table);
    }
    return false;
}

void Rule::ComputeHintDes(const PileLists& collums, const TopCards& lastvaluecollums, int value, int collum,
                          int index, const PilePositions& pos, Hint& hintdes, const TableLink& table) const {
    // Applies the same conditions as CheckHintAllCollum but collects every match instead of
    // stopping at the first; keep the two in step, or a hint may be reported that has no
    // destination.
    hintdes.Index = index;
    hintdes.Collum = collum;
    const std::vector<int>& source = collums[collum];
    const float s = static_cast<float>(source.size());
    const bool onTop = index == static_cast<int>(source.size()) - 1;
    for (int c = FIRST_FOUNDATION; c < TOTAL; ++c)
        if (FoundationUseful(value, onTop, collums[c], lastvaluecollums[c])) AddDestination(hintdes, c, At(pos[c], 0, -s));
    const bool useful = UncoversOrEmpties(source, index, table);
    for (int c = 0; c < COLUMNS; ++c) {
        const auto n = static_cast<float>(collums[c].size());
        if (collums[c].empty()) {
            if (CC::IsKing(value) && index != 0) AddDestination(hintdes, c, At(pos[c], 0, -s));
        } else if (useful && FitsColumn(value, collums[c], lastvaluecollums[c])) {
            // With 4 cards in the target column, the landing point is 4 steps of CARD_RATIO below
            // its base, the place of a fifth card. The depth comes from the size of the source
            // column.
            AddDestination(hintdes, c, At(pos[c], GameData::CARD_RATIO * n, -s));
        }
    }
}

bool Rule::CheckHintDrawCard(const std::vector<int>& listcarddraw, const PileLists& collums,
                             const TopCards& lastvaluecollums) const {
    if (listcarddraw.empty()) return false;
    return CheckHintDrawCard(listcarddraw, collums, lastvaluecollums, static_cast<int>(listcarddraw.size()) - 1);
}

bool Rule::CheckHintDrawCard(const std::vector<int>& listcarddraw, const PileLists& collums,
                             const TopCards& lastvaluecollums, int index) const {
    // A position outside the waste answers no instead of being read.
    if (index < 0 || index >= static_cast<int>(listcarddraw.size())) return false;
    const int v = listcarddraw[index];
    // Unlike a column card, a waste card needs no uncovering test: a legal destination is enough,
    // and a King may go to an empty column.
    for (int c = FIRST_FOUNDATION; c < TOTAL; ++c)
        if (FitsFoundation(v, collums[c], lastvaluecollums[c])) return true;
    for (int c = 0; c < COLUMNS; ++c)
        if (FitsColumn(v, collums[c], lastvaluecollums[c])) return true;
    return false;
}

void Rule::ComputeHintDrawCard(const std::vector<int>& listcarddraw, const PileLists& collums,
                               const PilePositions& pos, const TopCards& lastvaluecollums, Hint& hint) const {
    // An empty waste leaves `hint` as it was, with no card and no destination added.
    if (listcarddraw.empty()) return;
    const int v = listcarddraw.back();
    hint.ListCard.push_back(v);
    for (int c = FIRST_FOUNDATION; c < TOTAL; ++c) {
        const auto m = static_cast<float>(collums[c].size());
        if (FitsFoundation(v, collums[c], lastvaluecollums[c])) AddDestination(hint, c, At(pos[c], 0, -m));
    }
    for (int c = 0; c < COLUMNS; ++c) {
        const auto n = static_cast<float>(collums[c].size());
        // Here the depth follows the size of the destination, not of the source: on a column of 5
        // cards the card lands 5 steps down at depth -5, and on an empty one at the base.
        if (FitsColumn(v, collums[c], lastvaluecollums[c])) AddDestination(hint, c, At(pos[c], GameData::CARD_RATIO * n, -n));
    }
}
