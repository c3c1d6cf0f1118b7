// The dead-end test on hand-made positions: deadlocks within a column and across columns are found,
// and every way out it must credit (a run carried off, a King into an empty column, a card taken back
// from a foundation or the talon) keeps a position alive, but a card off the columns only takes another
// once it can be laid on a column itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ReplayFixture.h"
#include "solver/DeadEnd.h"

namespace {

using Solver::RuleSet;

// Suits 0 and 1 are one colour, 2 and 3 the other.
constexpr int T1 = Card(10, 1), T2 = Card(10, 2), J0 = Card(11, 0), J1 = Card(11, 1), J2 = Card(11, 2), J3 = Card(11, 3);
constexpr int Q0 = Card(12, 0), Q1 = Card(12, 1), Q2 = Card(12, 2), Q3 = Card(12, 3);
constexpr int K0 = Card(13, 0), K1 = Card(13, 1), K2 = Card(13, 2), K3 = Card(13, 3);
// For the positions taken from real deals: suits 0 and 1 as hearts and diamonds, 2 and 3 as spades
// and clubs.
constexpr int h(int rank) { return Card(rank, 0); }
constexpr int d(int rank) { return Card(rank, 1); }
constexpr int s(int rank) { return Card(rank, 2); }
constexpr int c(int rank) { return Card(rank, 3); }

struct Column {
    int pile;
    std::vector<int> cards;  // bottom first
    int faceDown;
};

struct Case {
    const char* name;
    std::vector<Column> columns;
    std::array<int, 4> foundations;  // cards on each suit's foundation (the stock holds at most 24)
    bool dead;
};

const Case CASES[] = {
    {"a Queen on both Kings that could take it and on the Jack it waits for",
     {{1, {J2, K0, K1, Q2}, 3}}, {9, 9, 9, 9}, true},
    {"the same with one of the Kings in the stock", {{1, {J2, K0, Q2}, 2}}, {9, 9, 9, 9}, false},
    {"two Queens, each on the Jack and the King the other needs",
     {{1, {K0, J3, Q2}, 2}, {2, {K1, J2, Q3}, 2}}, {9, 9, 9, 9}, true},
    {"the same with one King in the stock", {{1, {K0, J3, Q2}, 2}, {2, {J2, Q3}, 1}}, {9, 9, 9, 9}, false},
    {"a Jack that leaves only carried on the Queen beneath it",
     {{1, {T1, Q3, K0, J3, Q2, J1}, 4}}, {9, 9, 9, 9}, false},
    {"the same with both Kings for that Queen buried under it",
     {{1, {T1, Q3, K1, K0, J3, Q2, J1}, 5}}, {9, 9, 9, 9}, true},
    {"a King on a lower card of its suit, with empty columns", {{1, {Q2, K2}, 1}}, {9, 9, 9, 9}, false},
    {"a Jack whose only hosts are on the foundations", {{1, {T1, J1}, 1}}, {9, 9, 12, 12}, false},
    {"a red Jack on a black one, the black Queens in the stock", {{1, {J3, J0}, 1}}, {9, 9, 9, 9}, false},
    // A card off the columns takes another only once it is laid on a column itself.
    {"a Jack whose hosts are on the foundations, and both Kings for them under it",
     {{1, {T2, K2, K3, J2}, 3}}, {12, 12, 9, 10}, true},
    {"the same with one of those hosts in the stock", {{1, {T2, K2, K3, J2}, 3}}, {11, 12, 9, 10}, true},
    {"the same with one of those Kings in the stock", {{1, {T2, K3, J2}, 2}}, {12, 12, 9, 10}, false},
    // A card is bared only when the card on it goes by itself, not when both go together.
    {"a Queen whose only free King carries the other Queen, which waits for the same Kings",
     {{1, {J3, J2, K1, Q3}, 3}, {2, {K0, Q2}, 0}}, {9, 9, 10, 10}, true},
    {"the same with that other Queen in the stock", {{1, {J3, J2, K1, Q3}, 3}, {2, {K0}, 0}}, {9, 9, 10, 10}, false},
    // A foundation card comes off only after the cards above it there (columns 2 and 3 only keep the
    // stock small).
    {"a red Three whose hosts lie under black Fives on their foundations, their hosts under the Three",
     {{1, {d(2), h(6), d(6), d(3)}, 3}, {2, {s(7), s(8), s(9), s(10), s(11), h(13)}, 5},
      {3, {c(7), c(8), c(9), c(10), c(11), d(13)}, 5}},
     {5, 1, 5, 5}, true},
    {"the same with one of those red Sixes in the stock",
     {{1, {d(2), d(6), d(3)}, 2}, {2, {s(7), s(8), s(9), s(10), s(11), h(13)}, 5},
      {3, {c(7), c(8), c(9), c(10), c(11), d(13)}, 5}},
     {5, 1, 5, 5}, false},
};

// Positions that live or die by the talon's draw order: three cards left in it, so that with three
// a press only the last comes up until another leaves. Column 0 holds the King of suit 3 and the
// Jack of suit 1 face down under the Queen of suit 1, which needs a King of the other colour.
struct TalonCase {
    const char* name;
    std::vector<Column> columns;
    std::vector<int> talon;  // in draw order: the first card drawn first
    bool deadDrawingThree;
    bool deadDrawingOne;
};

const std::vector<Column> BURIED_KING = {{1, {K3, J1, Q1}, 2}, {2, {K0}, 0}, {3, {K1}, 0}};
const std::vector<Column> OPEN_KING = {{1, {J1, Q1}, 1}, {2, {K0}, 0}, {3, {K1}, 0}, {4, {K3}, 0}};

const TalonCase TALON_CASES[] = {
    {"the only King free for the Queens waits under the one Queen the stock brings up",
     BURIED_KING, {J0, K2, Q0}, true, false},
    {"the same King comes up", BURIED_KING, {J0, Q0, K2}, false, false},
    {"the King waits under a Queen that can leave", OPEN_KING, {J0, K2, Q0}, false, false},
    {"the King waits under a Jack that waits under it", BURIED_KING, {K2, J0, Q0}, true, false},
};

class DeadEndTest : public ReplayTest {
protected:
    // Lays out the case, the cards not placed in the stock.
    Solver::Position Build(const Case& c) { return Build(c.columns, c.foundations, {}); }
    // The same, with the talon given in draw order, its first `waste` cards in the waste (the cards
    // placed nowhere are drawn last).
    Solver::Position Build(const std::vector<Column>& columns, std::array<int, 4> foundations, std::vector<int> talon,
                           size_t waste = 0) {
        PileLists piles;
        FlipCounts flips{};
        std::vector<bool> placed(52, false);
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= foundations[suit]; ++rank) {
                piles[7 + suit].push_back(Card(rank, suit));
                placed[Card(rank, suit)] = true;
            }
        for (const Column& column : columns) {
            piles[column.pile] = column.cards;
            flips[column.pile] = column.faceDown;
            for (const int card : column.cards) placed[card] = true;
        }
        for (const int card : talon) placed[card] = true;
        const auto stockTop = talon.begin() + static_cast<long>(waste);
        std::vector<int> stock(talon.rbegin(), std::make_reverse_iterator(stockTop));  // bottom first
        for (int card = 0; card < 52; ++card)
            if (!placed[card]) stock.insert(stock.begin(), card);
        Load(piles, flips, stock, std::vector<int>(talon.begin(), stockTop));
        return Current();
    }
};

TEST_F(DeadEndTest, FindsDeadlocksAndCreditsEveryWayOut) {
    for (const Case& c : CASES) {
        const Solver::Position p = Build(c);
        for (const Solver::DrawCount draw : {Solver::DrawCount::One, Solver::DrawCount::Three}) {
            EXPECT_EQ(Solver::IsDeadEnd(p, draw, RuleSet::Standard), c.dead) << c.name;
            EXPECT_EQ(Solver::IsDeadEnd(p, draw, RuleSet::Game), c.dead) << c.name;
        }
    }
}

// A careless talon rule would call the live cases dead; the search settles each case for certain.
TEST_F(DeadEndTest, ATalonCardWaitsForTheDrawOrderToBringItUp) {
    Solver::Search search{size_t{1} << 12};
    for (const TalonCase& c : TALON_CASES) {
        for (const Solver::DrawCount draw : {Solver::DrawCount::One, Solver::DrawCount::Three}) {
            const bool dead = draw == Solver::DrawCount::Three ? c.deadDrawingThree : c.deadDrawingOne;
            for (const RuleSet rules : {RuleSet::Standard, RuleSet::Game}) {
                const Solver::Position p = Build(c.columns, {10, 10, 12, 12}, c.talon);
                EXPECT_EQ(Solver::IsDeadEnd(p, draw, rules), dead) << c.name;
                const Solver::Result r = search.Solve(p, draw, rules, Solver::Budget{100000, 20.0});
                EXPECT_EQ(r.verdict, dead ? Solver::Verdict::Lost : Solver::Verdict::Won) << c.name;
                if (!dead) {
                    EXPECT_TRUE(Replay(r.steps, rules, draw)) << c.name;
                }
            }
        }
    }
}

// Plain rules, three a press: once the waste has been turned over, a card comes up when it lies at a
// third place, counting only the cards still there. The Queen of suit 1 needs the King of suit 2 from
// the talon (the other black King lies under her), and the talon's other cards all go home except the
// Queen of suit 0, whose Jack lies under that black King.
TEST_F(DeadEndTest, WithThreeAPressACardTwoPastAThirdPlaceWaitsForTwoCardsBeforeItToGo) {
    constexpr int T0 = Card(10, 0), T1c = Card(10, 1);
    const std::vector<Column> columns = {{1, {J0, K3, J1, Q1}, 3}, {2, {K0}, 0}, {3, {K1}, 0}};
    struct Talon {
        const char* name;
        std::vector<int> cards;  // in draw order
        size_t waste;            // the first cards of it that lie in the waste
        bool dead;
    };
    const Talon talons[] = {
        // Only the Ten before it can go: the King comes up only as the last card, after that Queen.
        {"the King second, the waste holding the first card", {T1c, K2, Q0, T0, Q2}, 1, true},
        // The Ten just before it goes: after a turn the King lies at the third place.
        {"the King fourth, the waste holding three cards", {Q0, T0, T1c, K2, Q2}, 3, false},
    };
    Solver::Search search{size_t{1} << 12};
    for (const Talon& t : talons) {
        for (const Solver::DrawCount draw : {Solver::DrawCount::Three, Solver::DrawCount::One}) {
            const Solver::Position p = Build(columns, {9, 9, 11, 12}, t.cards, t.waste);  // afresh: a replay plays on it
            const bool dead = t.dead && draw == Solver::DrawCount::Three;
            EXPECT_EQ(Solver::IsDeadEnd(p, draw, RuleSet::Standard), dead) << t.name;
            if (dead) continue;
            const Solver::Result r = search.Solve(p, draw, RuleSet::Standard, Solver::Budget{100000, 20.0});
            EXPECT_EQ(r.verdict, Solver::Verdict::Won) << t.name;
            EXPECT_TRUE(Replay(r.steps, RuleSet::Standard, draw)) << t.name;
        }
    }
}

// Two alike cards whose only free host is one card: the second may lie on it only once the first has
// gone home. In the live case each black Queen lies on the Jack she waits for, the second Queen on
// the other red King.
TEST_F(DeadEndTest, TwoAlikeCardsTakeTheirOnlyFreeHostInTurn) {
    const std::vector<Column> columns = {{1, {J2, Q2}, 1}, {2, {K0}, 0}, {3, {K1, J3, Q3}, 2}};
    Solver::Search search{size_t{1} << 12};
    for (const Solver::DrawCount draw : {Solver::DrawCount::One, Solver::DrawCount::Three}) {
        const Solver::Position p = Build(columns, {12, 12, 10, 10}, {});
        EXPECT_FALSE(Solver::IsDeadEnd(p, draw, RuleSet::Standard));
        const Solver::Result r = search.Solve(p, draw, RuleSet::Standard, Solver::Budget{100000, 20.0});
        EXPECT_EQ(r.verdict, Solver::Verdict::Won);
        EXPECT_TRUE(Replay(r.steps, RuleSet::Standard, draw));
    }
}

// A position met deep in a deal that no line wins, drawing three: the Four of suit 0 is the only red
// Four that can take a card, and both black Threes need it, one to bare the King under it, the other to
// empty a column; neither can go home while the Four holds the other.
TEST_F(DeadEndTest, TwoAlikeCardsWaitingForTheSameHostForGoodAreADeadEnd) {
    const std::vector<Column> columns = {
        {0, {h(13), c(12), h(11), c(10), h(9), c(8), h(7), s(6), h(5), s(4), h(3), s(2)}, 0},
        {1, {c(3)}, 0},
        {2, {s(13), s(3), h(2)}, 1},
        {3, {d(10), s(5), s(10), s(9), h(8), c(7), d(6)}, 3},
        {4, {d(11), d(8), s(7), h(6)}, 1},
        {5, {h(10), c(13), s(11)}, 2},
        {6, {d(3), c(2), s(1), c(5), h(4)}, 4},
    };
    const std::vector<int> talon = {d(4), h(1), d(9), d(13), d(5), d(12), s(8), s(12), c(6), c(1), h(12), c(4), d(7), c(9), c(11)};
    const Solver::Position p = Build(columns, {0, 2, 0, 0}, talon, 2);
    EXPECT_TRUE(Solver::IsDeadEnd(p, Solver::DrawCount::Three, RuleSet::Standard));
}

// A card goes home only once every lower card of its suit is home, not merely moved: here the Jack
// of suit 2 could go home (and bare the Queen both black Jacks need) only after the Ten of suit 2,
// which can move but not go home, since the Nine on it needs the Ten of suit 3, which lies under the
// Jack of suit 3. A search that knows nothing of this rule proves the position lost in a few dozen
// positions; the test must see it at once.
TEST_F(DeadEndTest, ACardGoesHomeOnlyAfterTheLowerCardsOfItsSuitAreHome) {
    const std::vector<Column> columns = {
        {0, {s(13)}, 0},
        {1, {d(13), s(12), d(11), s(10), d(9), c(8), d(7)}, 0},
        {3, {c(13), h(12), s(11), d(10), c(9), d(8), c(7)}, 0},
        {4, {d(6), c(10), d(12), c(11)}, 3},
        {5, {h(13), c(12), h(11)}, 0},
    };
    const Solver::Position p = Build(columns, {10, 5, 9, 6}, {});
    for (const Solver::DrawCount draw : {Solver::DrawCount::One, Solver::DrawCount::Three})
        EXPECT_TRUE(Solver::IsDeadEnd(p, draw, RuleSet::Standard));
}

TEST_F(DeadEndTest, ADeadDealIsProvedLostWithinAFewPositions) {
    // The search stops at the root, before it tries a single move.
    const Case c{"dead deal", {{1, {K0, J3, Q2}, 2}, {2, {K1, J2, Q3}, 2}}, {9, 9, 9, 9}, true};
    const Solver::Position p = Build(c);
    Solver::Search search{size_t{1} << 12};
    for (const Solver::DrawCount draw : {Solver::DrawCount::One, Solver::DrawCount::Three}) {
        const Solver::Result r = search.Solve(p, draw, RuleSet::Standard, Solver::Budget{100, 20.0});
        EXPECT_EQ(r.verdict, Solver::Verdict::Lost);
        EXPECT_LE(r.nodes, 1u);
    }
}

}  // namespace
