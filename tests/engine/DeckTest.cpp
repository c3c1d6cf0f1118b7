// Filling, shuffling and the deck-order corrections before a deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/CardControl.h"
#include "engine/Deck.h"
#include "platform/Runtime.h"

namespace {

using DeckArray = std::array<int, 52>;

// The factory deck, where each position holds its own index. The later tests use it both as input
// and as the sorted reference in IsPermutation.
DeckArray Filled() {
    DeckArray d{};
    CardControl(d, GameData::eCardControl::Init);
    return d;
}

Platform::RuntimeOptions Seeded(uint64_t seed) {
    Platform::RuntimeOptions options;
    options.seed = seed;
    return options;
}

bool IsPermutation(const DeckArray& d) {
    // Sorting a copy leaves the caller's deck untouched. A lost or doubled card then shows up as a
    // mismatch with 0..51.
    DeckArray sorted = d;
    std::sort(sorted.begin(), sorted.end());
    return sorted == Filled();
}

}  // namespace

TEST(CardControl, InitFillsPositionWithItsIndex) {
    DeckArray d;
    // No card has the value -7, so a position that Init skipped would keep it and fail the check
    // below.
    d.fill(-7);
    CardControl(d, GameData::eCardControl::Init);
    for (int i = 0; i < 52; ++i) EXPECT_EQ(d[i], i);
}

TEST(CardControl, ShuffleExchangesOnlyWithLaterPositionsAndSendsTheLastToFifty) {
    // Position 0 is exchanged once, with a later position, and never again; position 51 takes part
    // only in the final exchange, which always moves its card to 50.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        Platform::Runtime rt(Seeded(seed));
        DeckArray d = Filled();
        CardControl(d, GameData::eCardControl::Shuffer);
        EXPECT_TRUE(IsPermutation(d)) << seed;
        EXPECT_NE(d[0], 0) << seed;
        EXPECT_NE(d[51], 51) << seed;
        // In the filled deck card 51 lies at position 51 until the final exchange, so it must end
        // at 50 whatever the seed.
        EXPECT_EQ(d[50], 51) << seed;
    }
}

TEST(CardControl, SwapExchangesBothValues) {
    int a = 3, b = 9;
    CardControl::Swap(a, b);
    EXPECT_EQ(a, 9);
    EXPECT_EQ(b, 3);
}

TEST(Deck, SumNumberIsTheTriangularColumnStart) {
    const int expected[] = {0, 1, 3, 6, 10, 15, 21, 28};
    // Column n is dealt n + 1 cards, so its first card lies at n(n + 1) / 2: column 5 starts at 15
    // and column 6 at 21.
    for (int n = 0; n <= 7; ++n) EXPECT_EQ(Deck::SumNumber(n), expected[n]) << n;
    EXPECT_EQ(Deck::SumNumber(-3), 0);  // no column starts before the deck
}

TEST(Deck, ShufferCollumSortsOnlyTheFaceDownBlockDescending) {
    struct Case {
        int collum, first, last;  // the block, inclusive
    };
    // Column 5 covers positions 15 to 20 and column 6 positions 21 to 27. Each block stops one
    // short, because the last card of the column lies face up and must keep its place.
    for (const Case c : {Case{5, 15, 19}, Case{6, 21, 26}}) {
        DeckArray d = Filled();
        // Reversing alone would leave the block descending already, and the test would pass
        // without any sorting. After the two swaps the block of column 5 reads 32, 33, 34, 35, 36.
        std::reverse(d.begin(), d.end());
        std::swap(d[c.first], d[c.last]);  // an unsorted block
        std::swap(d[c.first + 1], d[c.last - 1]);
        const DeckArray before = d;
        Deck::ShufferCollum(d, c.collum);
        for (int i = c.first; i < c.last; ++i) EXPECT_GT(d[i], d[i + 1]) << c.collum << " at " << i;
        for (int i = 0; i < 52; ++i) {
            if (i >= c.first && i <= c.last) continue;
            EXPECT_EQ(d[i], before[i]) << c.collum << " at " << i;
        }
        EXPECT_TRUE(IsPermutation(d));
    }
}

TEST(Deck, CheckCollumLiftsALowBottomCardToItsFixedPartner) {
    struct Case {
        int collum, bottom, partner;
    };
    // Column 2 asks for the inverted range 5..4: our generator answers its lower bound, position 5.
    const Case cases[] = {{2, 3, 5}, {3, 6, 8}, {4, 10, 12}};
    Platform::Runtime rt;
    for (const Case& c : cases) {
        for (int low : {0, 3, 4, 7}) {
            DeckArray d = Filled();
            std::swap(d[c.bottom], d[low]);
            // Read after the swap above, so it is the card the exchange must bring down. For
            // column 3 and low card 0, position 6 holds 0 and position 8 holds 8; afterwards they
            // hold 8 and 0.
            const int partnerCard = d[c.partner];
            Deck::CheckCollum(d, c.collum);
            EXPECT_EQ(d[c.partner], low) << c.collum;
            EXPECT_EQ(d[c.bottom], partnerCard) << c.collum;
            EXPECT_TRUE(IsPermutation(d));
        }
    }
}

TEST(Deck, CheckCollumKeepsABottomCardOfCodeEightOrMore) {
    Platform::Runtime rt;
    for (int collum : {2, 3, 4}) {
        DeckArray d = Filled();
        std::reverse(d.begin(), d.end());
        const int s = Deck::SumNumber(collum);
        // Card 8 is the smallest code that may stay at the bottom; the test above shows 7 still
        // being lifted. In the reversed deck it comes from position 43.
        std::swap(d[s], d[std::find(d.begin(), d.end(), 8) - d.begin()]);
        const DeckArray before = d;
        Deck::CheckCollum(d, collum);
        EXPECT_EQ(d, before) << collum;
    }
}

TEST(Deck, PrepareSortsBlocksAndLeavesColumnsZeroOneAndTheStockToTheShuffle) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        DeckArray shuffled = Filled();
        {
            // The inner scope ends this Runtime before the next one is built from the same seed,
            // so both shuffles draw the same numbers and can be compared card by card.
            Platform::Runtime rt(Seeded(seed));
            CardControl::ShufferCards(shuffled);
        }
        Platform::Runtime rt(Seeded(seed));
        DeckArray d = Filled();
        Deck::Prepare(d);
        EXPECT_TRUE(IsPermutation(d)) << seed;
        for (int i = 15; i < 19; ++i) EXPECT_GT(d[i], d[i + 1]) << seed;
        for (int i = 21; i < 26; ++i) EXPECT_GT(d[i], d[i + 1]) << seed;
        for (int i : {0, 1, 2}) EXPECT_EQ(d[i], shuffled[i]) << seed;
        // The 24 stock cards start at 28, after the 28 cards of the seven columns. Positions 3 to
        // 14 are not compared, since CheckCollum can exchange cards in columns 2 to 4.
        for (int i = 28; i < 52; ++i) EXPECT_EQ(d[i], shuffled[i]) << seed;
    }
}
