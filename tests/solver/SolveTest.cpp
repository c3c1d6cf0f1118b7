// The solver on hand-made positions and seeded deals; every win it reports is replayed through the
// model's own gestures and rules, under both rule sets and both draw counts.
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <random>
#include <stop_token>

#include "ReplayFixture.h"
#include "engine/CardControl.h"
#include "engine/Deck.h"

namespace {

using Solver::DrawCount;
using Solver::RuleSet;
using Solver::Verdict;

struct Variant {
    RuleSet rules;
    DrawCount draw;
};
constexpr Variant VARIANTS[] = {
    {RuleSet::Game, DrawCount::One},
    {RuleSet::Game, DrawCount::Three},
    {RuleSet::Standard, DrawCount::One},
    {RuleSet::Standard, DrawCount::Three},
};

std::string Name(const Variant& v) {
    return std::string(v.rules == RuleSet::Game ? "game rules" : "standard rules") +
           (v.draw == DrawCount::One ? ", draw one" : ", draw three");
}

// Foundations 7-10 holding suits 0-3 up to the given counts.
void FillFoundations(PileLists& piles, std::array<int, 4> counts) {
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= counts[suit]; ++rank) piles[7 + suit].push_back(Card(rank, suit));
}

class SolveTest : public ReplayTest {
protected:
    Solver::Result SolveHere(const Variant& v, Solver::Budget budget = {}) {
        budget.seconds = 20;  // the node budget decides; a slow machine must not turn a verdict unknown
        return search.Solve(Current(), v.draw, v.rules, budget);
    }

    // Deals a uniformly shuffled deck.
    void DealUniform(uint64_t seed) {
        std::array<int, 52> deck{};
        std::iota(deck.begin(), deck.end(), 0);
        std::mt19937_64 rng(seed);
        std::shuffle(deck.begin(), deck.end(), rng);
        Deal(deck);
    }

    Solver::Search search{size_t{1} << 16};
};

TEST_F(SolveTest, OneMoveFromAWinIsWonInOneMove) {
    // Everything but the King of suit 3 is home; the King lies alone on column 4.
    PileLists piles;
    FillFoundations(piles, {13, 13, 13, 12});
    piles[4] = {Card(13, 3)};
    for (const Variant& v : VARIANTS) {
        Load(piles, {}, {}, {});
        const Solver::Result r = SolveHere(v);
        ASSERT_EQ(r.verdict, Verdict::Won) << Name(v);
        ASSERT_EQ(r.steps.size(), 1u) << Name(v);
        EXPECT_EQ(r.steps[0], (Solver::Step{Solver::Step::Kind::Move, 4, 0, 10, Card(13, 3)})) << Name(v);
        EXPECT_TRUE(Replay(r.steps, v.rules, v.draw)) << Name(v);
    }
}

TEST_F(SolveTest, CardsFromTheStockAreDrawnBeforeTheyArePlayed) {
    // The last three cards wait in the stock, the Jack on top (the game would finish this by itself).
    PileLists piles;
    FillFoundations(piles, {13, 13, 13, 10});
    const std::vector<int> stock = {Card(13, 3), Card(12, 3), Card(11, 3)};
    for (const DrawCount draw : {DrawCount::One, DrawCount::Three}) {
        const Variant v{RuleSet::Standard, draw};
        Load(piles, {}, stock, {});
        const Solver::Result r = SolveHere(v);
        ASSERT_EQ(r.verdict, Verdict::Won) << Name(v);
        ASSERT_FALSE(r.steps.empty());
        EXPECT_EQ(r.steps.front().kind, Solver::Step::Kind::Draw) << Name(v);
        EXPECT_TRUE(Replay(r.steps, v.rules, v.draw)) << Name(v);
    }
}

TEST_F(SolveTest, APositionWithoutAnyUsefulMoveIsProvedLost) {
    // Four columns of seven face-down cards (an Ace, a King and a Jack among them) under a Queen; the
    // talon holds only Twos to Tens. No Queen has a King to go to and no talon card a place.
    PileLists piles;
    FlipCounts flips{};
    std::vector<int> low;  // Twos to Tens
    for (int rank = 2; rank <= 10; ++rank)
        for (int suit = 0; suit < 4; ++suit) low.push_back(Card(rank, suit));
    for (int suit = 0; suit < 4; ++suit) {
        std::vector<int>& column = piles[suit + 1];
        column = {Card(1, suit), Card(13, suit), Card(11, suit)};
        for (int k = 0; k < 4; ++k) {
            column.push_back(low.back());
            low.pop_back();
        }
        column.push_back(Card(12, suit));
        flips[suit + 1] = 7;
    }
    for (const Variant& v : VARIANTS) {
        Load(piles, flips, low, {});
        const Solver::Result r = SolveHere(v);
        EXPECT_EQ(r.verdict, Verdict::Lost) << Name(v);
        EXPECT_TRUE(r.steps.empty()) << Name(v);
    }
}

TEST_F(SolveTest, ACardComesBackFromItsFoundationWhenNothingElseWins) {
    // The Ace of suit 0 lies face down under the Queen of suit 0, which can only go onto a King of
    // the other colour, and both of those are on their finished foundations.
    PileLists piles;
    FlipCounts flips{};
    FillFoundations(piles, {0, 13, 13, 13});
    piles[3] = {Card(1, 0), Card(12, 0)};
    flips[3] = 1;
    // The rest of suit 0 in the stock, so that three a press brings each card up in its turn.
    const std::vector<int> drawOrder = {4, 3, 2, 7, 6, 5, 10, 9, 8, 13, 11};
    std::vector<int> stock;
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) stock.push_back(Card(*it, 0));
    for (const Variant& v : VARIANTS) {
        Load(piles, flips, stock, {});
        const Solver::Result r = SolveHere(v);
        ASSERT_EQ(r.verdict, Verdict::Won) << Name(v);
        const bool takesBack = std::any_of(r.steps.begin(), r.steps.end(), [](const Solver::Step& s) {
            return s.kind == Solver::Step::Kind::Move && Pile::IsFoundation(s.from);
        });
        EXPECT_TRUE(takesBack) << Name(v);
        EXPECT_TRUE(Replay(r.steps, v.rules, v.draw)) << Name(v);
    }
}

TEST_F(SolveTest, AJackMovesOverOnlyToLetTheQueenBeneathGoHome) {
    // The Queen of suit 0 holds the Jack of suit 2 above the Ten of suit 2, face down; the only way on
    // is the Jack onto the Queen of suit 1 and then the bared Queen home. Nothing else can move: both
    // red Kings lie face down, the Kings in columns 2 and 3 gain nothing from an empty column, and no
    // card coming back from a foundation would have a place.
    PileLists piles;
    FlipCounts flips{};
    FillFoundations(piles, {11, 11, 9, 12});
    piles[6] = {Card(13, 3), Card(13, 2), Card(12, 2), Card(10, 2), Card(12, 0), Card(11, 2)};
    flips[6] = 4;
    piles[1] = {Card(12, 1)};
    piles[2] = {Card(13, 0)};
    piles[3] = {Card(13, 1)};
    for (const Variant& v : VARIANTS) {
        Load(piles, flips, {}, {});
        const Solver::Result r = SolveHere(v);
        ASSERT_EQ(r.verdict, Verdict::Won) << Name(v);
        ASSERT_GE(r.steps.size(), 2u) << Name(v);
        EXPECT_EQ(r.steps[0], (Solver::Step{Solver::Step::Kind::Move, 6, 5, 1, Card(11, 2)})) << Name(v);
        EXPECT_EQ(r.steps[1], (Solver::Step{Solver::Step::Kind::Move, 6, 4, 7, Card(12, 0)})) << Name(v);
        EXPECT_TRUE(Replay(r.steps, v.rules, v.draw)) << Name(v);
    }
}

TEST_F(SolveTest, WithOneADrawAKingFromTheStockMayWaitForAQueenFromTheStock) {
    // The Jack of suit 0 covers the Ten it needs first, and only the Queen of suit 2 in the stock can
    // take it; that Queen needs a black King from the stock in an empty column first. Every other card
    // that could help lies face down under the Ten, and no King can go home to come back.
    PileLists piles;
    FlipCounts flips{};
    FillFoundations(piles, {9, 11, 10, 11});
    piles[6] = {Card(13, 3), Card(12, 3), Card(12, 1), Card(11, 2), Card(10, 0), Card(11, 0)};
    flips[6] = 5;
    const std::vector<int> stock = {Card(12, 0), Card(13, 2), Card(13, 1), Card(13, 0), Card(12, 2)};
    for (const RuleSet rules : {RuleSet::Game, RuleSet::Standard}) {
        const Variant v{rules, DrawCount::One};
        Load(piles, flips, stock, {});
        const Solver::Result r = SolveHere(v);
        ASSERT_EQ(r.verdict, Verdict::Won) << Name(v);
        const bool queenOnKing = std::any_of(r.steps.begin(), r.steps.end(), [](const Solver::Step& s) {
            return s.from == Pile::WASTE && s.card == Card(12, 2) && Pile::IsTableau(s.to);
        });
        EXPECT_TRUE(queenOnKing) << Name(v);
        EXPECT_TRUE(Replay(r.steps, v.rules, v.draw)) << Name(v);
    }
}

TEST_F(SolveTest, TheGameCountsAPositionWithEveryColumnCardFaceUpAsWon) {
    // The game finishes by itself from here; plain Klondike has to play it out, and can.
    PileLists piles;
    FillFoundations(piles, {11, 13, 13, 13});
    piles[2] = {Card(13, 0)};
    const std::vector<int> stock = {Card(12, 0)};
    Load(piles, {}, stock, {});
    const Solver::Result game = SolveHere({RuleSet::Game, DrawCount::Three});
    EXPECT_EQ(game.verdict, Verdict::Won);
    EXPECT_TRUE(game.steps.empty());
    const Solver::Result standard = SolveHere({RuleSet::Standard, DrawCount::Three});
    EXPECT_EQ(standard.verdict, Verdict::Won);
    EXPECT_EQ(standard.steps.size(), 3u);  // draw the Queen, play it, play the King
    EXPECT_TRUE(Replay(standard.steps, RuleSet::Standard, DrawCount::Three));
}

// Suit 0 is home up to its Ace and the other suits are complete, so no card can come back from a
// foundation (a King needs an empty column, and every column holds a card of suit 0). The Two to the
// Five of suit 0 wait in the talon in `order` (drawn first to last); the Six lies on the face-down
// Seven in column 1, the Eight alone in column 0 and the Nine to the King in columns 2-6. No card of suit 0 can lie on
// another, so only the foundation takes them: with one card a draw the talon always comes out in
// order, with three it only does when the stock brings up the Two first.
class DrawThreeTalonTest : public SolveTest {
protected:
    void LoadTalon(const std::array<int, 4>& order) {
        PileLists piles;
        FlipCounts flips{};
        FillFoundations(piles, {1, 13, 13, 13});
        piles[0] = {Card(8, 0)};
        piles[1] = {Card(7, 0), Card(6, 0)};
        flips[1] = 1;
        for (int c = 2; c < 7; ++c) piles[c] = {Card(7 + c, 0)};
        std::vector<int> stock;  // the top of the stock last
        for (auto it = order.rbegin(); it != order.rend(); ++it) stock.push_back(Card(*it, 0));
        Load(piles, flips, stock, {});
    }
    // So small that the short rounds get nothing and the draw-one round comes first.
    static Solver::Budget Small() {
        Solver::Budget budget;
        budget.nodes = 3000;
        return budget;
    }
};

TEST_F(DrawThreeTalonTest, ALossOfDrawThreeThatDrawOneWinsStaysLost) {
    // Three a press brings up only the Four and the Five, and neither has anywhere to go.
    for (const RuleSet rules : {RuleSet::Game, RuleSet::Standard}) {
        for (const Solver::Budget& budget : {Small(), Solver::Budget{}}) {
            LoadTalon({2, 3, 4, 5});
            ASSERT_EQ(SolveHere({rules, DrawCount::One}, budget).verdict, Verdict::Won);
            const Solver::Result r = SolveHere({rules, DrawCount::Three}, budget);
            EXPECT_EQ(r.verdict, Verdict::Lost) << Name({rules, DrawCount::Three}) << ", " << budget.nodes << " positions";
            EXPECT_TRUE(r.steps.empty());
        }
    }
}

TEST_F(DrawThreeTalonTest, AWinOfDrawThreeKeepsItsOwnSteps) {
    // Three a press brings up the Two first, then the Three, the Four and the Five, one pass each.
    for (const RuleSet rules : {RuleSet::Game, RuleSet::Standard}) {
        const Variant v{rules, DrawCount::Three};
        LoadTalon({5, 4, 3, 2});
        const Solver::Result r = SolveHere(v, Small());
        ASSERT_EQ(r.verdict, Verdict::Won) << Name(v);
        EXPECT_TRUE(Replay(r.steps, v.rules, v.draw)) << Name(v);
    }
}

TEST_F(SolveTest, ATinyBudgetGivesUnknownInsteadOfAGuess) {
    DealUniform(7);
    Solver::Budget budget;
    budget.nodes = 1;
    const Solver::Result r = SolveHere({RuleSet::Standard, DrawCount::One}, budget);
    EXPECT_EQ(r.verdict, Verdict::Unknown);
    EXPECT_TRUE(r.steps.empty());
    EXPECT_LE(r.nodes, 2u);
}

TEST_F(SolveTest, ALossTooLongForTheShortRoundsIsProvedInTheLastOne) {
    // A uniformly shuffled deal that no line wins; its proof needs more positions than the short
    // rounds together may spend, so only the last round, with all the rest, can finish it.
    DealUniform(1000003 + 867);
    Solver::Budget budget;
    budget.nodes = 100000;
    const Solver::Result r = SolveHere({RuleSet::Standard, DrawCount::One}, budget);
    EXPECT_EQ(r.verdict, Verdict::Lost);
    EXPECT_GT(r.nodes, budget.nodes / 3);
    EXPECT_TRUE(r.steps.empty());
}

TEST_F(SolveTest, ADrawThreeLossIsProvedThroughTheDrawOneGame) {
    // With three a draw this deal's proof takes some 400,000 positions, with one a few hundred, and a
    // loss of draw one is a loss of draw three.
    DealUniform(1000003 + 886);
    Solver::Budget budget;
    budget.nodes = 300000;
    const Solver::Result r = SolveHere({RuleSet::Standard, DrawCount::Three}, budget);
    EXPECT_EQ(r.verdict, Verdict::Lost);
    EXPECT_TRUE(r.steps.empty());
}

TEST_F(SolveTest, AStopAskedForEndsTheSearchAsUnknownWithinAFewThousandPositions) {
    // The deal of the test above, whose proof needs tens of thousands of positions.
    DealUniform(1000003 + 867);
    std::stop_source stop;
    stop.request_stop();
    Solver::Budget budget;
    budget.nodes = 100000;
    budget.stop = stop.get_token();
    const Solver::Result r = SolveHere({RuleSet::Standard, DrawCount::One}, budget);
    EXPECT_EQ(r.verdict, Verdict::Unknown);
    EXPECT_LE(r.nodes, 4096u);
}

// Seeded deals, the game's own shuffle for the game's rules and a uniform one for plain Klondike:
// every win found replays to a win, and most of these deals are won.
TEST_F(SolveTest, WinsOnSeededDealsReplayThroughTheModel) {
    constexpr int DEALS = 6;
    Solver::Budget budget;
    budget.nodes = 60000;
    for (const Variant& v : VARIANTS) {
        int won = 0;
        rt.random.Seed(11);
        std::array<int, 52> deck{};
        CardControl(deck, GameData::eCardControl::Init);
        for (int d = 0; d < DEALS; ++d) {
            if (v.rules == RuleSet::Game) {
                Deck::Prepare(deck);
            } else {
                std::mt19937_64 rng(100 + d);
                std::shuffle(deck.begin(), deck.end(), rng);
            }
            Deal(deck);
            const Solver::Result r = SolveHere(v, budget);
            if (r.verdict != Verdict::Won) continue;
            ++won;
            EXPECT_TRUE(Replay(r.steps, v.rules, v.draw)) << Name(v) << ", deal " << d;
        }
        EXPECT_GE(won, 3) << Name(v);
    }
}

}  // namespace
