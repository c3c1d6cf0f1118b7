// The end of a deal: the win, the dead end, the automatic-finish offer and the two list builders.
#include <gtest/gtest.h>

#include <numeric>

#include "ModelFixture.h"

namespace {

class EndTest : public ModelTest {
protected:
    EndTest() { Lay(0, {Card(13, 1)}); }
    ~EndTest() override { Config::IsTestWinGame = false; }

    // Foundation 7 + suit holds Ace .. `upTo` of that suit.
    void Build(int suit, int upTo) {
        std::vector<int> cards(static_cast<size_t>(upTo));
        for (int r = 1; r <= upTo; ++r) cards[r - 1] = Card(r, suit);
        Lay(7 + suit, cards);
    }
    // A tap whose finger stayed on the card: a bare tap would send a King to the empty column 0.
    void TapInPlace(int collum, int index) {
        const Platform::Vec2 at = collum == Pile::WASTE ? model->PositionDraw : CardPosition(collum, index);
        Gesture(collum, index, {at});
    }
    // Every foundation full except the King of suit 3; no card in the columns.
    void AllButLastKing() {
        for (int s = 0; s < 3; ++s) Build(s, 13);
        Build(3, 12);
        model->Collums[0].clear();
    }
};

}  // namespace

TEST_F(EndTest, TheFiftySecondCardWinsByTapOrDropFromAColumnOrTheWaste) {
    struct Case {
        bool fromWaste, drop;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        table = FakeTable{};
        play = FakePlay{};
        AllButLastKing();
        if (c.fromWaste) {
            LayWaste({Card(13, 3)});
        } else {
            Lay(4, {Card(13, 3)});
        }
        const int collum = c.fromWaste ? Pile::WASTE : 4;
        if (c.drop)
            Gesture(collum, 0, {model->PosCollums[10]});
        else
            TapInPlace(collum, 0);
        EXPECT_EQ(play.wins, 1) << c.fromWaste << c.drop;
        EXPECT_EQ(table.blockAlls, 1) << c.fromWaste << c.drop;
    }
}

TEST_F(EndTest, TakingACardOffAFullTableAndBackWinsAgain) {
    AllButLastKing();
    Lay(4, {Card(13, 3)});
    TapInPlace(4, 0);
    ASSERT_EQ(play.wins, 1);
    Gesture(10, 12, {CardPosition(5, 0)});  // the King onto the empty column 5
    EXPECT_EQ(play.wins, 1);
    TapInPlace(5, 0);
    EXPECT_EQ(play.wins, 2);
}

TEST_F(EndTest, NoWinWithFiftyOneOnTheFoundationsUnlessTheTestSwitchIsOn) {
    Lay(2, {Card(9, 1)});
    Lay(3, {Card(10, 2)});
    Tap(2, 0);
    EXPECT_EQ(play.wins, 0);
    Config::IsTestWinGame = true;
    Tap(3, 1);  // the 9 comes back: nowhere to go, no move, no win test
    EXPECT_EQ(play.wins, 0);
    Lay(5, {Card(11, 0)});
    Tap(3, 0);
    EXPECT_EQ(play.wins, 1);
}

TEST_F(EndTest, DrawsAndUndoNeverRunTheWinTest) {
    Config::IsTestWinGame = true;
    table.stock = {Card(4, 0)};
    table.Draw(*model, GameData::eModeDraw::OneCard, play);
    model->Undo();
    EXPECT_EQ(play.wins, 0);
}

TEST_F(EndTest, TurningUpTheLastFaceDownCardOffersTheFinishWhateverTheStockHolds) {
    Lay(3, {Card(4, 1), Card(9, 2)}, 1);
    Lay(6, {Card(10, 1)});
    Build(0, 2);
    Build(2, 1);
    table.stock = {Card(5, 0), Card(1, 1)};
    Drop(3, 1, 6);
    EXPECT_EQ(play.autoWins, 1);
    EXPECT_EQ(table.blockClicks, 1);
    EXPECT_TRUE(model->ChecAutokWin());
    Tap(6, 1);  // another move, nothing turned: no second offer
    EXPECT_EQ(play.autoWins, 1);
}

TEST_F(EndTest, AMoveThatLeavesFaceDownCardsOffersNothing) {
    Lay(3, {Card(4, 1), Card(9, 2)}, 1);
    Lay(5, {Card(4, 2), Card(6, 0)}, 1);
    Lay(6, {Card(10, 1)});
    Drop(3, 1, 6);
    EXPECT_EQ(play.autoWins, 0);
    EXPECT_FALSE(model->ChecAutokWin());
}

TEST_F(EndTest, TheLossTestLooksThroughTheWholeWasteAndTheStock) {
    struct Case {
        std::vector<int> waste;
        std::vector<int> stock;
        bool lost;
    };
    Lay(3, {Card(8, 1)});
    const Case cases[] = {
        {{Card(7, 2), Card(9, 0), Card(10, 3)}, {}, false},  // only the bottom card fits (onto the 8)
        {{Card(7, 0), Card(9, 0), Card(10, 3)}, {}, true},
        {{}, {}, true},
        {{}, {Card(7, 0)}, false},                           // one card left to draw
        {{Card(12, 0)}, {Card(7, 0)}, false},
    };
    for (const Case& c : cases) {
        LayWaste(c.waste);
        table.stock = c.stock;
        EXPECT_EQ(model->CheckLose(), c.lost) << c.waste.size() << " " << c.stock.size();
    }
}

TEST_F(EndTest, AutoWinCardsAreTheColumnsInOrder) {
    Lay(0, {Card(13, 0), Card(12, 2)});
    Lay(3, {Card(5, 1)});
    Lay(6, {Card(9, 3), Card(8, 0)});
    Build(1, 2);
    EXPECT_EQ(model->GetListCardAutoWin(),
              (std::vector<int>{Card(13, 0), Card(12, 2), Card(5, 1), Card(9, 3), Card(8, 0)}));
}

TEST_F(EndTest, FoundationSuitsComeFromTheBottomCardsAndEmptyOnesTakeTheFreeSuitsInOrder) {
    struct Case {
        std::vector<int> built;  // suit on foundation j, -1 for empty
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{2, 0, 3, 1}, {2, 0, 3, 1}},
        {{-1, 2, -1, 0}, {1, 2, 3, 0}},
        {{-1, -1, -1, -1}, {0, 1, 2, 3}},
        {{3, -1, -1, -1}, {3, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        for (int j = 0; j < 4; ++j) {
            if (c.built[j] < 0)
                model->Collums[7 + j].clear();
            else
                Lay(7 + j, {Card(1, c.built[j]), Card(2, c.built[j])});
        }
        EXPECT_EQ(model->GetListAttributeDesCollum(), c.expected);
    }
}
