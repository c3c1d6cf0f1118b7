// Building solver positions from a deck, from piles and from the live model, and refusing bad ones.
#include <gtest/gtest.h>

#include <array>
#include <numeric>

#include "ReplayFixture.h"
#include "engine/Deck.h"

namespace {

// Checks how a deck, a set of piles or the live model becomes a Solver::Position, and that bad
// input yields an empty position with a reason in the error. The piles built here hold all 52
// cards in order on piles 7 to 10, a complete layout that tests then change: one moves cards into
// stock and waste, another breaks a single rule per case. The last two tests need a real model and
// table, so they run on the replay fixture.
PileLists FullFoundations() {
    PileLists piles;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) piles[7 + suit].push_back(Card(rank, suit));
    return piles;
}

TEST(SetupTest, ADeckIsDealtAsTheGameDealsIt) {
    std::array<int, 52> deck{};
    // With the deck in counting order a card's code equals its deck position, so the expected
    // values below can be read as positions: talon place i holds card 51 - i, down to 28 at place
    // 23.
    std::iota(deck.begin(), deck.end(), 0);
    const Solver::Setup setup = Solver::FromDeck(deck);
    ASSERT_TRUE(setup.position) << setup.error;
    const Solver::Position& p = *setup.position;
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(p.count[c], c + 1);
        EXPECT_EQ(p.down[c], c);
        EXPECT_EQ(p.Top(c), Deck::SumNumber(c) + c);
    }
    ASSERT_EQ(p.talonCount, 24);
    EXPECT_EQ(p.waste, 0);
    EXPECT_EQ(p.talon[0], 51);  // deck position 51 is drawn first
    EXPECT_EQ(p.talon[23], 28);
}

TEST(SetupTest, TheTalonIsTheWasteThenTheStockFromItsTop) {
    PileLists piles = FullFoundations();
    piles[7].resize(9);  // suit 0 up to the Nine; Ten to King elsewhere
    // The waste is given bottom to top and the stock with its top last. Reading the waste forwards
    // gives Ten, Jack, and the stock backwards gives Queen, King; the waste size of 2 marks where
    // one ends and the other begins.
    const Solver::Setup setup = Solver::FromPiles(piles, {}, {Card(13, 0), Card(12, 0)}, {Card(10, 0), Card(11, 0)});
    ASSERT_TRUE(setup.position) << setup.error;
    const Solver::Position& p = *setup.position;
    ASSERT_EQ(p.talonCount, 4);
    EXPECT_EQ(p.waste, 2);
    const std::array<int, 4> order = {Card(10, 0), Card(11, 0), Card(12, 0), Card(13, 0)};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p.talon[i], order[i]) << i;
    EXPECT_EQ(p.foundation[0], 9);
    EXPECT_EQ(p.slot[0], 7);
}

TEST(SetupTest, BadPositionsAreRefusedWithAReason) {
    struct Case {
        const char* why;
        void (*spoil)(PileLists&, FlipCounts&, std::vector<int>& stock);
        const char* message;
    };
    // The cases that fill column 2 move Kings off the foundations instead of copying them, so no
    // card is missing or doubled and only the rule under test is broken.
    const Case cases[] = {
        {"a card twice", [](PileLists& p, FlipCounts&, std::vector<int>& s) { s.push_back(p[7][0]); }, "appears 2 times"},
        {"a card missing", [](PileLists& p, FlipCounts&, std::vector<int>&) { p[10].pop_back(); }, "is missing"},
        {"not a card", [](PileLists&, FlipCounts&, std::vector<int>& s) { s.push_back(52); }, "is not a card"},
        {"face-down top", [](PileLists& p, FlipCounts& f, std::vector<int>&) { p[2] = {p[8].back()}; p[8].pop_back(); f[2] = 1; },
         "top card lies face down"},
        {"broken run", [](PileLists& p, FlipCounts&, std::vector<int>&) {
             p[2] = {p[8].back(), p[9].back()};  // two Kings
             p[8].pop_back();
             p[9].pop_back();
         }, "do not descend"},
        {"foundation out of order", [](PileLists& p, FlipCounts&, std::vector<int>&) { std::swap(p[7][0], p[7][1]); },
         "not built up from an Ace"},
        {"more face-down cards than cards", [](PileLists&, FlipCounts& f, std::vector<int>&) { f[4] = 2; }, "face-down cards in a pile of 0"},
    };
    for (const Case& c : cases) {
        // Built anew for every case, since each spoil function alters the piles, counts and stock
        // in place and the faults would otherwise add up.
        PileLists piles = FullFoundations();
        FlipCounts flips{};
        std::vector<int> stock;
        c.spoil(piles, flips, stock);
        const Solver::Setup setup = Solver::FromPiles(piles, flips, stock, {});
        EXPECT_FALSE(setup.position) << c.why;
        // Only a part of the message is looked for, so the text around it may change freely.
        EXPECT_NE(setup.error.find(c.message), std::string::npos) << c.why << ": " << setup.error;
    }
    const std::array<int, 3> shortDeck = {0, 1, 2};
    EXPECT_FALSE(Solver::FromDeck(shortDeck).position);
}

// Gives these tests a suite name of their own, because gtest does not allow TEST and TEST_F to
// share one.
class ModelSetupTest : public ReplayTest {};

TEST_F(ModelSetupTest, TheLiveModelGivesTheSamePositionAsItsPiles) {
    std::array<int, 52> deck{};
    std::iota(deck.begin(), deck.end(), 0);
    Deal(deck);
    // Four draws leave cards in both stock and waste, so the comparison covers the two halves of
    // the talon and not just a fresh deal.
    for (int i = 0; i < 4; ++i) table.Draw(*model, GameData::eModeDraw::OneCard, play);
    const Solver::Setup fromModel = Solver::FromModel(*model);
    const Solver::Setup fromPiles = Solver::FromPiles(model->Collums, model->CardFlip, table.stock, table.waste);
    ASSERT_TRUE(fromModel.position) << fromModel.error;
    ASSERT_TRUE(fromPiles.position) << fromPiles.error;
    const Solver::KeyMaker keys(*fromPiles.position, Solver::DrawCount::One, Solver::RuleSet::Game);
    EXPECT_EQ(keys.Make(*fromModel.position), keys.Make(*fromPiles.position));
    // Checked apart from the keys, because with one card a press positions that differ only in
    // waste size can share a key.
    EXPECT_EQ(fromModel.position->waste, 4);
}

TEST_F(ModelSetupTest, AModelWithoutATableIsRefused) {
    // Cuts the model off from its table; the setup must then report the lack instead of returning
    // a position.
    model->SetTableLink(nullptr);
    const Solver::Setup setup = Solver::FromModel(*model);
    EXPECT_FALSE(setup.position);
    EXPECT_NE(setup.error.find("no table"), std::string::npos);
}

}  // namespace
