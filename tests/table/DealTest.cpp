// Building the table, the deal column by column, its interruption by a new game, card backs and the
// two blocks.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/Deck.h"
#include "tween/Tweener.h"

namespace TableTest {
namespace {

using DealTest = TableFixture;

TEST_F(DealTest, BuiltTableLiesFaceDownAtTheStockWithTheLastDeckCardInFront) {
    table->InitTable();
    const Platform::Vec2 origin = model->PositionOrigin;
    for (int code = 0; code < GameData::NUMBER_CARD; ++code) {
        EXPECT_FALSE(CardOf(code).IsFlip());
        EXPECT_FLOAT_EQ(Where(code).x, origin.x);
        EXPECT_FLOAT_EQ(Where(code).y, origin.y);
        EXPECT_EQ(CardOf(code).Object().Parent(), &table->gameObject());
    }
    // The first 28 entries of CardValues go to the columns, the other 24 to the stock. Entry 28
    // lies at depth 0 and entry 51 at -23, in front, which matches its place at the back of the
    // stock list, where draws begin.
    for (int place = 0; place < 24; ++place) EXPECT_FLOAT_EQ(Where(table->CardValues[28 + place]).z, -place);
    EXPECT_EQ(Stock().GetListCardResult().back(), table->CardValues[51]);
    for (int i = 0; i < GameData::TOTAL_COLLUM; ++i) {
        EXPECT_FLOAT_EQ(table->BG[i]->Position().x, SlotOf(i).x);
        EXPECT_FLOAT_EQ(table->BG[i]->Position().y, SlotOf(i).y);
    }
}

TEST_F(DealTest, EveryColumnEndsWithItsTopCardUpAndTheRestDown) {
    Deal();
    for (int c = 0; c < GameData::NUMBER_COLLUM; ++c) {
        ASSERT_EQ(model->Collums[c].size(), static_cast<size_t>(c + 1));
        for (int i = 0; i <= c; ++i) {
            // The columns before column c take 1 + 2 + ... + c cards, so column 6 starts at entry
            // 21 and its top card is entry 27, the last one dealt.
            const int code = table->CardValues[Deck::SumNumber(c) + i];
            EXPECT_EQ(model->Collums[c][i], code);
            EXPECT_EQ(CardOf(code).Collum(), c);
            EXPECT_EQ(CardOf(code).Index(), i);
            EXPECT_EQ(CardOf(code).IsFlip(), i == c) << c << " " << i;
            EXPECT_FLOAT_EQ(Where(code).x, SlotOf(c).x);
            // The depth is exact, but the height is a sum of fractions and so gets a tolerance.
            EXPECT_NEAR(Where(code).y, SlotOf(c).y - GameData::CARD_RATIO * i, 1e-5);
            EXPECT_FLOAT_EQ(Where(code).z, -i);
            EXPECT_FLOAT_EQ(CardOf(code).Object().LocalScale().x, GameData::CARD_SCALE);
            EXPECT_TRUE(CardOf(code).IsInteractable());
        }
    }
    EXPECT_EQ(Stock().GetListCardResult().size(), 24u);
    EXPECT_TRUE(Stock().IsDrawEnabled());
    EXPECT_EQ(play.ui, std::vector<bool>{true});
    EXPECT_EQ(sounds.sortCard, 28);
}

// The finish must fall between 2.05 s and 2.2 s after the start. The callback and the ChiaBai flag
// mark the end of the dealing, not of all movement: the last top card is still turning then and
// needs up to 0.35 s more.
TEST_F(DealTest, DealFinishesOnceAfterTwoPointOneSecondsAndItsLastFlipAfterThat) {
    int done = 0;
    table->SubscribeChiabaixong([&] { ++done; });
    table->InitTable();
    table->CHIABAI();
    Run(2.05f);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(table->ChiaBai);
    Run(0.15f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(table->ChiaBai);
    const int last = table->CardValues[27];
    EXPECT_TRUE(Tweening::Tweener::IsTweening(CardOf(last).Object()));
    Run(0.35f);
    EXPECT_FALSE(Tweening::Tweener::IsTweening(CardOf(last).Object()));
    EXPECT_TRUE(CardOf(last).IsFlip());
    // A further two seconds would show a second call of the callback.
    Run(2);
    EXPECT_EQ(done, 1);
}

// The reset comes at 1.0 s, about halfway through the deal. The subscription is made once and
// outlives the reset, so the counter tells whether the stopped deal still reports its end and
// whether the new one reports exactly once.
TEST_F(DealTest, NewGameDuringTheDealStopsItAndTheNextDealFinishesOnce) {
    int done = 0;
    table->SubscribeChiabaixong([&] { ++done; });
    table->InitTable();
    table->CHIABAI();
    Run(1.0f);
    table->ResetTable();
    EXPECT_FALSE(table->ChiaBai);
    Run(0.15f);
    for (int code = 0; code < GameData::NUMBER_CARD; ++code) {
        EXPECT_FALSE(CardOf(code).IsFlip());
        EXPECT_EQ(CardOf(code).Collum(), GameData::TOTAL_COLLUM + 1);
        EXPECT_FLOAT_EQ(Where(code).x, model->PositionOrigin.x);
        EXPECT_FLOAT_EQ(Where(code).y, model->PositionOrigin.y);
        EXPECT_TRUE(CardOf(code).IsInteractable());
    }
    // Three seconds are longer than a whole deal, so any step left over from the stopped one would
    // have run by now.
    Run(3);
    EXPECT_EQ(done, 0);
    table->CHIABAI();
    // 2.6 s cover the deal of about 2.1 s and the last flip after it.
    Run(2.6f);
    EXPECT_EQ(done, 1);
    for (int c = 0; c < GameData::NUMBER_COLLUM; ++c) EXPECT_EQ(model->Collums[c].size(), static_cast<size_t>(c + 1));
}

// From the reset until the cards have gathered, input stays off for all 52 cards. DrawCard is
// called directly here, past the touch handling, and must still change neither the move count nor
// the waste.
TEST_F(DealTest, NoCardReactsWhileTheCardsGatherForANewDeal) {
    Deal();
    const int top = table->CardValues[27];
    table->ResetTable();
    for (int code = 0; code < GameData::NUMBER_CARD; ++code) EXPECT_FALSE(CardOf(code).IsInteractable());
    const size_t moves = static_cast<size_t>(play.moves);
    table->DrawCard();
    EXPECT_EQ(static_cast<size_t>(play.moves), moves);
    EXPECT_TRUE(Stock().GetListCardDrawed().empty());
    Run(0.15f);
    EXPECT_FALSE(CardOf(top).IsFlip());
    EXPECT_EQ(Stock().GetListCardResult().size(), 24u);
}

TEST_F(DealTest, ChangeCardBackTurnsOnlyFaceDownCardsAndTheStock) {
    Deal();
    table->ChangeCardBack(2);
    for (int code = 0; code < GameData::NUMBER_CARD; ++code) {
        // A face-up card keeps its own face at once; it is the sprite that is compared, so a back
        // drawn over an open card would fail here.
        const auto expected = CardOf(code).IsFlip() ? art.faces[code] : art.backs[2];
        EXPECT_EQ(CardOf(code).Renderer()->sprite, expected) << code;
    }
    EXPECT_EQ(Stock().Renderer()->sprite, art.backs[2]);
    table->ChangeCardBack(7);  // no such back: nothing changes
    EXPECT_EQ(Stock().Renderer()->sprite, art.backs[2]);
}

// Face-down cards stay interactable under this block, since they ignore touches anyway. That is
// the difference from BlockAllCard, which switches off every card.
TEST_F(DealTest, ClickBlockSwitchesOffFaceUpCardsAndTheStockUntilReleased) {
    Deal();
    table->BlockClick();
    for (int code = 0; code < GameData::NUMBER_CARD; ++code)
        EXPECT_EQ(CardOf(code).IsInteractable(), !CardOf(code).IsFlip()) << code;
    EXPECT_FALSE(Stock().IsDrawEnabled());
    table->BlockClick();  // blocks do not nest
    // One release must undo both blocks above: every card and the stock are on again, and the list
    // of the block is empty.
    table->EnableClick();
    for (int code = 0; code < GameData::NUMBER_CARD; ++code) EXPECT_TRUE(CardOf(code).IsInteractable());
    EXPECT_TRUE(Stock().IsDrawEnabled());
    EXPECT_TRUE(table->ListCardFlip.empty());
}

// Ending the full block must not simply switch everything on. With two cards in the waste only the
// newest may be played, so waste[0] has to stay off while waste[1] comes back.
TEST_F(DealTest, FullBlockSwitchesOffEverythingAndItsEndKeepsTheSecondWasteCardOff) {
    Deal();
    DrawStock();
    DrawStock();
    table->BlockAllCard();
    for (int code = 0; code < GameData::NUMBER_CARD; ++code) EXPECT_FALSE(CardOf(code).IsInteractable());
    EXPECT_FALSE(Stock().IsDrawEnabled());
    table->EnablekAllCard();
    const std::vector<int>& waste = Stock().GetListCardDrawed();
    ASSERT_EQ(waste.size(), 2u);
    EXPECT_FALSE(CardOf(waste[0]).IsInteractable());
    EXPECT_TRUE(CardOf(waste[1]).IsInteractable());
    EXPECT_TRUE(Stock().IsDrawEnabled());
}

}  // namespace
}  // namespace TableTest
