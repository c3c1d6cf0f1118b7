// The move rules: movable runs, legal destinations in their fixed order, and the pointer zones.
#include <gtest/gtest.h>

#include <vector>

#include "ModelFixture.h"
#include "engine/Rule.h"

namespace {

class RuleTest : public ::testing::Test {
protected:
    RuleTest() { UseReferenceLayout(); }

    void Set(int collum, std::vector<int> codes) {
        piles[collum] = std::move(codes);
        if (!piles[collum].empty()) tops[collum] = piles[collum].back();
    }
    std::vector<int> Destinations(int value, int dragged, std::vector<int> result = {}) const {
        const std::vector<int> drag(static_cast<size_t>(dragged), value);
        rule.CheckAllCollum(piles, tops, value, result, 0, drag);
        return result;
    }

    Rule rule;
    PileLists piles;
    TopCards tops{};
};

}  // namespace

TEST_F(RuleTest, MovableRunsDescendByOneRankInAlternatingColours) {
    struct Case {
        std::vector<int> pile;
        int index;
        bool movable;
    };
    const Case cases[] = {
        {{Card(9, 0), Card(8, 2), Card(7, 1)}, 0, true},
        {{Card(9, 0), Card(8, 1), Card(7, 0)}, 0, false},  // 8 of the same colour as the 9
        {{Card(9, 0), Card(8, 1), Card(7, 0)}, 1, false},
        {{Card(9, 0), Card(8, 1), Card(7, 0)}, 2, true},   // the top card alone
        {{Card(9, 0), Card(7, 2)}, 0, false},              // a rank gap
        {{Card(9, 0), Card(10, 2)}, 0, false},             // rising
        {{Card(5, 3)}, 0, true},                           // a one-card pile
        {{}, 0, true},
    };
    for (const Case& c : cases) {
        Set(4, c.pile);
        EXPECT_EQ(rule.CheckInCollum(piles, c.index, 4), c.movable) << "index " << c.index;
    }
}

TEST_F(RuleTest, OnlyTheTopCardOfAFoundationMovesAndWasteCardsAlwaysDo) {
    Set(8, {Card(1, 2), Card(2, 2), Card(3, 2)});
    EXPECT_FALSE(rule.CheckInCollum(piles, 0, 8));
    EXPECT_FALSE(rule.CheckInCollum(piles, 1, 8));
    EXPECT_TRUE(rule.CheckInCollum(piles, 2, 8));
    EXPECT_TRUE(rule.CheckInCollum(piles, 5, Pile::WASTE));
}

TEST_F(RuleTest, AnAceListsEmptyFoundationsFirstThenFittingColumns) {
    Set(7, {Card(1, 1)});
    Set(9, {Card(1, 3)});
    Set(3, {Card(2, 2)});  // a Two of the other colour
    Set(5, {Card(2, 1)});  // a Two of the same colour
    EXPECT_EQ(Destinations(Card(1, 0), 1), (std::vector<int>{8, 10, 3}));
}

TEST_F(RuleTest, FoundationsTakeOnlyASingleCardOfTheSuitOneRankHigher) {
    Set(9, {Card(1, 2)});
    Set(8, {Card(1, 3)});
    EXPECT_EQ(Destinations(Card(2, 2), 1), (std::vector<int>{9}));
    EXPECT_TRUE(Destinations(Card(2, 2), 2).empty());  // heading a run of two
    EXPECT_TRUE(Destinations(Card(3, 2), 1).empty());  // two ranks above
}

TEST_F(RuleTest, EmptyColumnsTakeOnlyKings) {
    for (int c : {0, 1, 3, 6}) Set(c, {Card(13, 3)});
    EXPECT_EQ(Destinations(Card(13, 2), 1), (std::vector<int>{2, 4, 5}));
    EXPECT_TRUE(Destinations(Card(12, 2), 1).empty());
}

TEST_F(RuleTest, ColumnsTakeTheOppositeColourOneRankLower) {
    Set(0, {Card(8, 2)});
    Set(1, {Card(8, 0)});  // same colour
    Set(2, {Card(9, 3)});  // two ranks above
    Set(4, {Card(8, 3)});
    Set(5, {Card(13, 2)});
    Set(6, {Card(6, 3)});  // below
    Set(3, {Card(2, 0)});
    EXPECT_EQ(Destinations(Card(7, 1), 3), (std::vector<int>{0, 4}));
    EXPECT_TRUE(Destinations(Card(13, 0), 1).empty());  // a King never goes onto a card
}

TEST_F(RuleTest, NewDestinationsAreAppendedAfterExistingEntries) {
    Set(0, {Card(8, 2)});
    EXPECT_EQ(Destinations(Card(7, 0), 1, {9, 4}), (std::vector<int>{9, 4, 0}));
}

TEST_F(RuleTest, PointerZonesAreInclusiveInXAndStrictInY) {
    // Tolerance: half a card (0.5) plus one gap (0.125) on the reference layout.
    GameData::CARD_PADDING_WIDTH = 0.125f;
    const Platform::Vec2 base{2.25f, 0.0f};
    struct Case {
        Platform::Vec2 pointer;
        bool isDes, over;
    };
    const Case cases[] = {
        {{2.25f - 0.625f, 0.0f}, false, true},
        {{2.25f + 0.625f, 0.0f}, false, true},
        {{2.25f + 0.63f, 0.0f}, false, false},
        {{2.25f, 1.4f}, false, false},     // exactly one card height above a column's base
        {{2.25f, 1.39f}, false, true},
        {{2.25f, -9.0f}, false, true},     // anywhere below
        {{2.25f, -1.4f}, true, false},     // exactly one card height below a foundation
        {{2.25f, -1.39f}, true, true},
        {{2.25f, 9.0f}, true, true},
        {{1.5f, 9.0f}, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rule.CheckPosition(c.pointer, base, c.isDes), c.over) << c.pointer.x << ", " << c.pointer.y;
}
