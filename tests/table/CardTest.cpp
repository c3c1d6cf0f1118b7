// The card object: touches reach the model only while it lies face up and the gate is open; its
// views, its places in a pile and its reset.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/Config.h"
#include "table/TableState.h"

namespace TableTest {
namespace {

// The fixture puts two cards on column 1: C(5, 0) face down at the bottom and C(9, 2) face up on
// it. The tests can thus take either kind of card from one layout.
class CardTest : public TableFixture {
protected:
    void SetUp() override {
        Layout layout;
        layout.columns[1] = {C(5, 0), C(9, 2)};
        layout.faceDown[1] = 1;
        Lay(layout);
    }
};

// Each case shuts out the touch for one reason alone: the first card lies face down with the gate
// open, the second lies face up with the gate closed. A whole press, drag and release must then
// leave no trace in the model, the clock, the result or the sounds.
TEST_F(CardTest, FaceDownCardOrClosedGateKeepsTouchesFromTheModel) {
    struct Case {
        int code;
        bool gate;
    };
    for (const Case c : {Case{C(5, 0), true}, Case{C(9, 2), false}}) {
        Config::IsClickCard = c.gate;
        const Platform::Vec2 at = *CardVisiblePoint(c.code);
        Press(at);
        DragTo({at.x + 150, at.y + 150});
        Release();
        EXPECT_TRUE(model->isFirstTouch) << c.code;
        EXPECT_EQ(play.clockStarts, 0) << c.code;
        EXPECT_TRUE(table->GetResult().empty()) << c.code;
        EXPECT_EQ(sounds.wrong, 0) << c.code;
    }
}

TEST_F(CardTest, PressOnAWasteCardRecordsItsDepthAndATableauPressDoesNot) {
    DrawStock();
    DrawStock();
    const int top = Stock().GetLastCardDrawed();
    // 7 is a marker: if it is still there after the tableau press, that press did not write the
    // depth.
    Compute::Dept = 7;
    Press(ScreenOf(Where(C(9, 2))));
    Release();
    EXPECT_FLOAT_EQ(Compute::Dept, 7);
    EXPECT_FALSE(model->isFirstTouch);

    // Read before the press, so that the recorded depth is compared with the place where the card
    // lay untouched.
    const float depth = Where(top).z;
    Press(*CardVisiblePoint(top));
    EXPECT_FLOAT_EQ(Compute::Dept, depth);
    Release();
}

TEST_F(CardTest, ResetCardTurnsItDownBehindEveryPileWhereItLies) {
    Card& card = CardOf(C(9, 2));
    // The hint and the scale are put off their rest state first; otherwise the checks at the end
    // could pass without the reset doing anything.
    card.ShowHint();
    card.Object().SetLocalScale({0.3f, 1, 1});
    const Platform::Vec3 before = Where(C(9, 2));
    card.ResetCard();
    const Platform::Vec3 after = Where(C(9, 2));
    EXPECT_FALSE(card.IsFlip());
    EXPECT_EQ(card.Renderer()->sprite, art.backs[0]);
    EXPECT_EQ(card.Collum(), GameData::TOTAL_COLLUM + 1);
    EXPECT_EQ(card.Index(), -1);
    EXPECT_FLOAT_EQ(after.x, before.x);
    EXPECT_FLOAT_EQ(after.y, before.y);
    // Pile cards lie at minus their index, so at 0 or less, and a smaller z is nearer the front.
    // At 1 the card is behind them all.
    EXPECT_FLOAT_EQ(after.z, 1);
    EXPECT_FALSE(card.IsHintShown());
    EXPECT_EQ(card.Object().LocalScale(), (Platform::Vec3{GameData::CARD_SCALE, GameData::CARD_SCALE, 1}));
}

// SetValue draws the face even though the card lies face down; the back returns only when the face
// state is assigned, even to the value false.
TEST_F(CardTest, ValueShowsTheFaceUntilTheFaceStateIsAssigned) {
    Card& card = CardOf(C(5, 0));
    card.SetValue(C(5, 0));
    EXPECT_EQ(card.Renderer()->sprite, art.faces[C(5, 0)]);
    card.SetIsFlip(false);
    EXPECT_EQ(card.Renderer()->sprite, art.backs[0]);
}

// SetCardBack only stores the choice, and ChangeBackGround puts it on the sprite, so a caller
// needs both, in this order.
TEST_F(CardTest, SetCardBackAloneLeavesTheOldBackShown) {
    Card& card = CardOf(C(5, 0));
    card.SetCardBack(2);
    EXPECT_EQ(card.Renderer()->sprite, art.backs[0]);
    card.ChangeBackGround();
    EXPECT_EQ(card.Renderer()->sprite, art.backs[2]);
}

TEST_F(CardTest, FoundationCardsLieOnTheSlotAndColumnCardsStepDown) {
    Card& card = CardOf(C(5, 0));
    // Pile 3 is a column and pile 8 a foundation. At index 4 both give z = -4, but only the column
    // card moves down, by 4 x CARD_RATIO.
    for (const int pile : {3, 8}) {
        card.SetCollum(pile);
        for (int i = 0; i < 5; ++i) {
            card.SetIndex(i);
            const float step = pile < GameData::NUMBER_COLLUM ? GameData::CARD_RATIO * static_cast<float>(i) : 0;
            EXPECT_FLOAT_EQ(Where(C(5, 0)).x, SlotOf(pile).x);
            EXPECT_FLOAT_EQ(Where(C(5, 0)).y, SlotOf(pile).y - step) << pile << " " << i;
            EXPECT_FLOAT_EQ(Where(C(5, 0)).z, static_cast<float>(-i));
        }
    }
}

}  // namespace
}  // namespace TableTest
