// Tidying moves: a run goes from the second twin host of its colour onto the first when that one is a
// column's top, and an idle top card goes home; the search still finds the wins that need such a card
// back where it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "ReplayFixture.h"
#include "solver/MoveGenerator.h"

namespace {

using Solver::DrawCount;
using Solver::Move;
using Solver::Position;
using Solver::RuleSet;

// Rank 1 to 13; suits 0 and 1 are one colour, 2 and 3 the other.
constexpr int Card(int rank, int suit) { return (rank - 1) * 4 + suit; }

struct Column {
    int faceDown;
    std::vector<int> cards;  // bottom first
};

struct TidyCase {
    std::string name;
    std::vector<Column> columns;  // columns 0, 1, ...
    std::vector<int> foundations;  // cards home for suits 0-3
    std::vector<Move> expected;    // what ApplySafeMoves makes
};

void PrintTo(const TidyCase& c, std::ostream* out) { *out << c.name; }

Position Lay(const TidyCase& c) {
    Position p;
    for (size_t i = 0; i < c.columns.size(); ++i) {
        for (const int card : c.columns[i].cards) p.cards[i][p.count[i]++] = static_cast<int8_t>(card);
        p.down[i] = static_cast<uint8_t>(c.columns[i].faceDown);
    }
    for (int suit = 0; suit < Position::SUITS; ++suit) p.foundation[suit] = static_cast<uint8_t>(c.foundations[suit]);
    return p;
}

bool Same(const Move& a, const Move& b) {
    return a.kind == b.kind && a.from == b.from && a.index == b.index && a.to == b.to;
}

constexpr Move Home(int column) { return {Move::ColumnToFoundation, static_cast<uint8_t>(column), 0, 0}; }
constexpr Move Over(int column, int index, int to) {
    return {Move::ColumnToColumn, static_cast<uint8_t>(column), static_cast<uint8_t>(index), static_cast<uint8_t>(to)};
}

// The Six of suit 0 fits its foundation and lies on the red Seven; it is not safe, since the red
// Fives (the cards that could lie on it) are not home.
const std::vector<int> SIXES_FIT = {5, 5, 4, 3};

const TidyCase CASES[] = {
    {"a run on the second twin goes onto the first", {{0, {Card(9, 1), Card(8, 2), Card(7, 0)}}, {0, {Card(9, 0)}}},
     {0, 0, 0, 0}, {Over(0, 1, 1)}},
    {"a run already on the first twin stays", {{0, {Card(9, 0), Card(8, 2)}}, {0, {Card(9, 1)}}}, {0, 0, 0, 0}, {}},
    {"a run on a face-down card stays", {{1, {Card(9, 1), Card(8, 2)}}, {0, {Card(9, 0)}}}, {0, 0, 0, 0}, {}},
    {"a top card that fits its foundation goes home", {{0, {Card(7, 2), Card(6, 0)}}, {0, {Card(5, 3)}}}, SIXES_FIT,
     {Home(0)}},
    {"a top card on a face-down card stays", {{1, {Card(7, 2), Card(6, 0)}}, {0, {Card(5, 3)}}}, SIXES_FIT, {}},
    {"a top card alone in its column stays", {{0, {Card(6, 0)}}}, SIXES_FIT, {}},
    // The Eight of suit 0 fits its foundation.
    {"a card going home bares the first twin for a run", {{0, {Card(9, 3), Card(8, 1)}}, {0, {Card(9, 2), Card(8, 0)}}},
     {7, 5, 4, 3}, {Home(1), Over(0, 1, 1)}},
};

class TidyTableTest : public testing::TestWithParam<TidyCase> {};

TEST_P(TidyTableTest, MakesExactlyTheTidyingMovesDue) {
    const TidyCase& c = GetParam();
    for (const DrawCount draw : {DrawCount::One, DrawCount::Three}) {
        Position p = Lay(c);
        std::vector<Move> made;
        Solver::MoveGenerator(draw, RuleSet::Standard).ApplySafeMoves(p, made);
        ASSERT_EQ(made.size(), c.expected.size());
        for (size_t i = 0; i < made.size(); ++i) EXPECT_TRUE(Same(made[i], c.expected[i])) << "move " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TidyTableTest, testing::ValuesIn(CASES), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
    return name;
});

// The rest of the deck, for the stock.
std::vector<int> Rest(const PileLists& piles) {
    std::vector<int> rest;
    for (int card = 0; card < 52; ++card) {
        const bool laid = std::any_of(piles.begin(), piles.end(), [&](const std::vector<int>& pile) {
            return std::find(pile.begin(), pile.end(), card) != pile.end();
        });
        if (!laid) rest.push_back(card);
    }
    return rest;
}

void FillHome(PileLists& piles, std::array<int, 4> counts) {
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= counts[suit]; ++rank) piles[7 + suit].push_back(Card(rank, suit));
}

class TidySolveTest : public ReplayTest {
protected:
    // Solves with one card a draw under both rule sets: a win that takes each card of `back` off its
    // foundation, and replays.
    void ExpectWinTakingBack(const PileLists& piles, const FlipCounts& flips, const std::vector<int>& back) {
        for (const RuleSet rules : {RuleSet::Standard, RuleSet::Game}) {
            Load(piles, flips, Rest(piles), {});
            Solver::Budget budget;
            budget.nodes = 200'000;  // far more than these wins need: without the right chain the search runs out
            budget.seconds = 20;
            const Solver::Result r = search.Solve(Current(), DrawCount::One, rules, budget);
            ASSERT_EQ(r.verdict, Solver::Verdict::Won);
            for (const int card : back) {
                const bool takenBack = std::any_of(r.steps.begin(), r.steps.end(), [&](const Solver::Step& s) {
                    return s.kind == Solver::Step::Kind::Move && Pile::IsFoundation(s.from) && s.card == card;
                });
                EXPECT_TRUE(takenBack) << "card " << card;
            }
            EXPECT_TRUE(Replay(r.steps, rules, DrawCount::One));
        }
    }

    Solver::Search search{size_t{1} << 16};
};

TEST_F(TidySolveTest, ACardSentHomeComesBackForTheCardThatNeedsIt) {
    // The Six of suit 0 lies on the red Seven and goes home at once. The black Queen on column 2 can
    // go onto the red King and turn up the Five of suit 3, whose only way on is onto that Six: the
    // other black Six lies under it, and so does the Four its foundation waits for.
    PileLists piles;
    FlipCounts flips{};
    FillHome(piles, {5, 5, 4, 3});
    piles[1] = {Card(7, 2), Card(6, 0)};
    piles[2] = {Card(6, 1), Card(5, 2), Card(4, 3), Card(5, 3), Card(12, 0)};
    flips[2] = 4;
    piles[3] = {Card(13, 2)};
    piles[4] = {Card(13, 1), Card(12, 2), Card(11, 0), Card(10, 3)};
    ExpectWinTakingBack(piles, flips, {Card(6, 0)});
}

TEST_F(TidySolveTest, CardsComeBackFromTwoFoundationsOneOntoTheOther) {
    // Once the Queen has gone, the Four of suit 1 needs the Five of suit 3 from its foundation, which
    // needs the Six of suit 0 from its own on the red Seven: the other red Five and black Six lie
    // under the Four, with the Three it waits for.
    PileLists piles;
    FlipCounts flips{};
    FillHome(piles, {6, 2, 4, 5});
    piles[1] = {Card(7, 2)};
    piles[2] = {Card(6, 1), Card(5, 2), Card(3, 1), Card(4, 1), Card(12, 0)};
    flips[2] = 4;
    piles[3] = {Card(13, 2)};
    piles[4] = {Card(13, 1), Card(12, 2), Card(11, 0), Card(10, 3)};
    ExpectWinTakingBack(piles, flips, {Card(6, 0), Card(5, 3)});
}

TEST_F(TidySolveTest, TwoCardsThatEachNeedTheOtherBackComeBackInOneChain) {
    // As above, but the Six of suit 3 lies on the Five it needs: it goes onto the black Seven, which
    // no card can then be laid on, and the Six of suit 0 onto the red Seven, which the Five needs.
    // Neither comes back to any purpose without the other.
    PileLists piles;
    FlipCounts flips{};
    FillHome(piles, {6, 2, 4, 6});
    piles[1] = {Card(7, 2)};
    piles[2] = {Card(5, 1), Card(6, 1), Card(5, 2), Card(3, 1), Card(4, 1), Card(12, 0)};
    flips[2] = 5;
    piles[3] = {Card(13, 2)};
    piles[4] = {Card(13, 1), Card(12, 2), Card(11, 0), Card(10, 3)};
    piles[5] = {Card(7, 1)};
    ExpectWinTakingBack(piles, flips, {Card(6, 0), Card(6, 3), Card(5, 3)});
}

}  // namespace
