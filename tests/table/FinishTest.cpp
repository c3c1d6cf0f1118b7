// The automatic finish and the win celebration: timings, order, depths, the end in a new game and
// the celebration's interruption by a new game.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "tween/Tweener.h"

namespace TableTest {
namespace {

// The fixture offers two starting points, a game ready for the automatic finish and a won one, and
// two checks of where a card lies. Each test calls the layout it needs, as there is no common
// SetUp.
class FinishTest : public TableFixture {
protected:
    // Ace to Five of every suit on its own foundation; the other 32 cards face up on the columns,
    // in the waste and in the stock.
    void LayFinish() {
        Layout layout;
        for (int j = 0; j < GameData::DESTINATION; ++j)
            for (int rank = 1; rank <= 5; ++rank) layout.foundations[j].push_back(C(rank, j));
        // These six column cards and the 20 on the foundations leave 26 for the stock, with C(6,
        // 3) on top. The draw below moves that one to the waste, so the finish has to collect from
        // all three places.
        layout.columns[0] = {C(13, 0), C(12, 2)};
        layout.columns[3] = {C(13, 3), C(12, 1), C(11, 2)};
        layout.columns[6] = {C(9, 0)};
        layout.stock = {C(6, 3)};
        Lay(layout);
        DrawStock();
        Run(0.3f);
    }

    void LayWon() {
        Layout layout;
        for (int j = 0; j < GameData::DESTINATION; ++j)
            for (int rank = 1; rank <= 13; ++rank) layout.foundations[j].push_back(C(rank, j));
        Lay(layout);
    }

    // The depth here is minus the rank, so an Ace lies at -1 and a King at -13, in front of its
    // whole suit.
    bool OnFoundation(int code) const {
        const Platform::Vec2 slot = SlotOf(GameData::NUMBER_COLLUM + CardCode::Suit(code));
        const Platform::Vec3 at = Where(code);
        return at.x == slot.x && at.y == slot.y && at.z == static_cast<float>(-CardCode::Rank(code));
    }

    // The point gets a small tolerance because it is the end of a computed movement; the depth has
    // to match exactly.
    bool At(int code, Platform::Vec2 point, float depth) const {
        const Platform::Vec3 at = Where(code);
        return std::fabs(at.x - point.x) < 1e-5f && std::fabs(at.y - point.y) < 1e-5f && at.z == depth;
    }
};

TEST_F(FinishTest, AutomaticFinishSendsCardsInRisingRankAndEndsAfterItsLastFlight) {
    LayFinish();
    const int sorts = sounds.sortCard;
    table->RunAutoWin();
    // All 32 sounds, the emptied columns and the locked stock are there before any time has run:
    // the model is finished at once and only the flights take time.
    EXPECT_EQ(sounds.sortCard - sorts, 32);
    EXPECT_FALSE(Stock().IsDrawEnabled());
    for (int c = 0; c < GameData::NUMBER_COLLUM; ++c) EXPECT_TRUE(model->Collums[c].empty());
    // The drawn card plus the 25 left in the stock: the finish appends the stock to the waste
    // list.
    EXPECT_EQ(Stock().GetListCardDrawed().size(), 26u);
    EXPECT_TRUE(CardOf(C(13, 3)).IsFlip());
    // The lowest card lands after 0.12 s, the last of 32 after 0.1 + 0.02 x 32 = 0.74 s.
    Run(0.13f);
    EXPECT_TRUE(OnFoundation(C(6, 0)));
    // Four Sixes go before the first Seven, which is therefore the fifth card and lands only at
    // 0.1 + 0.02 x 5 = 0.2 s.
    EXPECT_FALSE(OnFoundation(C(7, 0)));
    // This brings the clock to 0.71 s, just short of the last landing at 0.74 s; the next step
    // takes it to 0.76 s.
    Run(0.58f);
    EXPECT_FALSE(OnFoundation(C(13, 3)));
    Run(0.05f);
    for (int code = 0; code < GameData::NUMBER_CARD; ++code) EXPECT_TRUE(OnFoundation(code)) << code;
    EXPECT_EQ(CardOf(C(6, 3)).Collum(), GameData::TOTAL_COLLUM + 1);  // pile codes stay as they were
    EXPECT_EQ(Tweening::Tweener::Count(), 0u);
}

TEST_F(FinishTest, CelebrationGathersInDescendingCodeThenTurnsAndStartsANewGame) {
    LayWon();
    table->ShowAnimationWIn();
    EXPECT_TRUE(table->isShowAnimation);
    EXPECT_EQ(play.newGameButton, std::vector<bool>{true});
    // The celebration rewrites CardValues, so the deal order is gone after this call and entry i
    // holds code 51 - i.
    for (int i = 0; i < GameData::NUMBER_CARD; ++i) EXPECT_EQ(table->CardValues[i], 51 - i);
    const auto& points = table->rectange.ListPos;
    EXPECT_EQ(points[0], (Platform::Vec2{0, 2.5f}));
    Run(0.1f + FRAME);
    EXPECT_TRUE(At(51, points[0], 0));
    EXPECT_FALSE(At(50, points[1], -1));
    Run(5.2f - 0.1f - FRAME);  // the frame in which the last card arrives and the turn begins
    // The cards go round the four points in turn, one every 0.1 s, hence 5.2 s for 52. Card i = 5,
    // for example, is code 46 and lies on point 1 at depth -5.
    for (int i = 0; i < GameData::NUMBER_CARD; ++i) EXPECT_TRUE(At(51 - i, points[i % 4], static_cast<float>(-i))) << i;
    EXPECT_EQ(play.newGames, 0);
    Run(1.75f);
    EXPECT_EQ(play.newGames, 0);
    Run(0.1f);
    EXPECT_EQ(play.newGames, 1);
    // After the turn each suit lies together on one point: suit 1 on point 3, suit 3 on point 1.
    // The Ace is at depth 0 and the King in front at -12.
    constexpr int TURN_TO[] = {0, 3, 2, 1};
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            EXPECT_TRUE(At(C(rank, suit), points[TURN_TO[suit]], static_cast<float>(1 - rank))) << suit << rank;
    for (const auto& list : table->rectange.ListResult) EXPECT_TRUE(list.empty());
    // The flag stays set when the new game is asked for; the celebration does not clear it at its
    // own end.
    EXPECT_TRUE(table->isShowAnimation);
}

TEST_F(FinishTest, NewGameDuringTheCelebrationStopsItAndTheNextStartsWithTheFirstCard) {
    LayWon();
    table->ShowAnimationWIn();
    Run(1.0f);
    table->StopAnimation();
    table->ResetTable();
    EXPECT_FALSE(table->isShowAnimation);
    // A full celebration takes about 7 s, so one that had survived the reset would have asked for
    // a new game by now.
    Run(8.0f);
    EXPECT_EQ(play.newGames, 0);
    for (int code = 0; code < GameData::NUMBER_CARD; ++code) {
        EXPECT_FLOAT_EQ(Where(code).x, model->PositionOrigin.x);
        EXPECT_FLOAT_EQ(Where(code).y, model->PositionOrigin.y);
    }
    table->CHIABAI();
    Run(2.8f);
    EXPECT_EQ(table->rectange.index, 0);
    EXPECT_TRUE(table->rectange.isDraw);
    table->ShowAnimationWIn();
    Run(0.1f + FRAME);
    EXPECT_TRUE(At(51, table->rectange.ListPos[0], 0));
    // The list holds the place in CardValues, not the code: card 51 is entry 0. A single entry
    // also shows that nothing is left from the interrupted run.
    EXPECT_EQ(table->rectange.ListResult[0], (std::vector<int>{0}));
}

}  // namespace
}  // namespace TableTest
