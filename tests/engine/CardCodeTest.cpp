// Card codes: rank, suit, colour and the derived tests of the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/CardCode.h"

// A code is rank * 4 + suit with both counted from 0, so 4 is rank 1 of suit 0, and 51 is rank 12
// of suit 3.
TEST(CardCode, AcesAreTheFirstFourAndKingsTheLastFour) {
    for (int v = 0; v < 52; ++v) {
        EXPECT_EQ(CardCode::IsAce(v), v <= 3) << v;
        EXPECT_EQ(CardCode::IsKing(v), v >= 48) << v;
    }
    EXPECT_EQ(CardCode::Rank(4), 1);
    EXPECT_EQ(CardCode::Suit(4), 0);
    EXPECT_EQ(CardCode::Rank(51), 12);
    EXPECT_EQ(CardCode::Suit(51), 3);
}

TEST(CardCode, ColoursPairSuitsZeroOneAndTwoThree) {
    struct Case {
        int a, b;
        bool opposite;
    };
    // The suit is the code modulo 4: 5 and 9 are both suit 1, so the same colour, while 7 and 8
    // are suits 3 and 0, so opposite.
    const Case cases[] = {{0, 1, false}, {1, 2, true}, {2, 3, false}, {0, 3, true}, {5, 9, false}, {7, 8, true}};
    for (const Case& c : cases) EXPECT_EQ(CardCode::OppositeColour(c.a, c.b), c.opposite) << c.a << " " << c.b;
}

TEST(CardCode, OneRankAboveAndSameSuit) {
    EXPECT_TRUE(CardCode::IsOneRankAbove(4, 3));   // a Two over any Ace
    // Suits play no part and the order of arguments matters: 7 has rank 1 and 0 has rank 0.
    EXPECT_TRUE(CardCode::IsOneRankAbove(7, 0));
    EXPECT_FALSE(CardCode::IsOneRankAbove(8, 3));  // a Three over an Ace
    EXPECT_FALSE(CardCode::IsOneRankAbove(3, 4));
    EXPECT_TRUE(CardCode::SameSuit(2, 50));
    EXPECT_FALSE(CardCode::SameSuit(2, 51));
}

TEST(CardCode, AscendingCodesOrderByRankThenSuit) {
    std::vector<int> codes{51, 0, 4, 3};
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<int>{0, 3, 4, 51}));
}

TEST(CardCode, PileMarkersForStockAndWaste) {
    // Piles share one numbering: 0 to 6 are the columns, 7 to 10 the foundations, then stock and
    // waste, so the checks at 6, 7, 10 and 11 guard the borders.
    EXPECT_EQ(Pile::STOCK, 11);
    EXPECT_EQ(Pile::WASTE, 12);
    EXPECT_TRUE(Pile::IsFoundation(7));
    EXPECT_TRUE(Pile::IsFoundation(10));
    EXPECT_FALSE(Pile::IsFoundation(11));
    EXPECT_TRUE(Pile::IsTableau(6));
    EXPECT_FALSE(Pile::IsTableau(7));
}
