// Moves on screen: cards that follow the finger, flights to the new pile with the click block on,
// the turn-up of the uncovered card, and rejected drops that snap back with the wrong-move sound.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "platform/Camera.h"
#include "table/TableState.h"

namespace TableTest {
namespace {

constexpr int UNDER = C(5, 0);      // face down under the Seven on column 1
constexpr int SEVEN = C(7, 2);      // fits on the Eight of column 3
constexpr int EIGHT = C(8, 0);
constexpr int RUN[] = {C(9, 0), C(8, 2), C(7, 1)};  // column 2; fits only on the Ten of column 5
constexpr int TEN = C(10, 2);
constexpr int QUEEN = C(12, 3);     // fits nowhere
constexpr int WASTE_SEVEN = C(7, 3);

class MoveTest : public TableFixture {
protected:
    void SetUp() override {
        Layout layout;
        layout.columns[0] = {C(2, 1)};
        layout.columns[1] = {UNDER, SEVEN};
        layout.faceDown[1] = 1;
        layout.columns[2] = {RUN[0], RUN[1], RUN[2]};
        layout.columns[3] = {EIGHT};
        layout.columns[5] = {TEN};
        layout.stock = {WASTE_SEVEN, QUEEN};
        Lay(layout);
    }

    // The screen point of a pile's next free place, well inside its drop zone.
    Platform::Vec2 OverPile(int collum, float down = 0) const {
        const Platform::Vec2 slot = SlotOf(collum);
        return ScreenOf({slot.x, slot.y - down, 0});
    }

};

TEST_F(MoveTest, TapFliesTheCardWithTheClickBlockOnThenTurnsUpTheUncoveredCard) {
    TapCard(SEVEN);  // the release frame starts the flight of 0.082 s
    Run(4 * FRAME);
    EXPECT_EQ(CardOf(SEVEN).Collum(), 1);
    EXPECT_FALSE(CardOf(EIGHT).IsInteractable());
    EXPECT_FALSE(CardOf(RUN[2]).IsInteractable());
    EXPECT_TRUE(CardOf(UNDER).IsInteractable());  // face down: keeps its area, ignores touches
    EXPECT_FALSE(Stock().IsDrawEnabled());
    Run(2 * FRAME);
    ExpectInPlace(SEVEN, 3, 1);
    EXPECT_TRUE(CardOf(EIGHT).IsInteractable());
    EXPECT_TRUE(Stock().IsDrawEnabled());
    EXPECT_FALSE(CardOf(UNDER).IsFlip());
    EXPECT_FALSE(CardOf(UNDER).IsInteractable() && CardOf(UNDER).IsFlip());
    Run(0.32f);
    EXPECT_TRUE(CardOf(UNDER).IsFlip());
    EXPECT_TRUE(CardOf(UNDER).IsInteractable());
    EXPECT_FLOAT_EQ(CardOf(UNDER).Object().LocalScale().x, GameData::CARD_SCALE);
    EXPECT_EQ(sounds.sortCard, 1);
    EXPECT_EQ(play.moves, 1);
    EXPECT_TRUE(table->GetResult().empty());
    EXPECT_FALSE(table->isDrag);
}

TEST_F(MoveTest, DraggedRunHangsUnderTheFingerInFrontOfEverything) {
    Press(*CardVisiblePoint(RUN[0]));
    const Platform::Vec2 finger{200, 900};
    DragTo(finger);
    const Platform::Vec3 at = rt.world.MainCamera()->ScreenToWorld(finger);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Where(RUN[i]).x, at.x);
        EXPECT_NEAR(Where(RUN[i]).y, at.y - GameData::CARD_RATIO * i, 1e-5);
        EXPECT_FLOAT_EQ(Where(RUN[i]).z, -GameData::DEPT - i);
    }
    DragTo({220, 950});
    EXPECT_FLOAT_EQ(Where(RUN[2]).z, -GameData::DEPT - 2);
    EXPECT_TRUE(table->isDrag);
    Release();
}

TEST_F(MoveTest, RejectedRunSnapsBackAtOnceWithOneWrongSoundPerCard) {
    Press(*CardVisiblePoint(RUN[0]));
    DragTo(OverPile(6, 3));
    Release();
    for (int i = 0; i < 3; ++i) ExpectInPlace(RUN[i], 2, i);
    EXPECT_EQ(sounds.wrong, 3);
    EXPECT_EQ(play.moves, 0);
    EXPECT_TRUE(table->GetResult().empty());
    EXPECT_FALSE(table->isDrag);
}

TEST_F(MoveTest, DroppedRunFliesEachCardToItsOwnPlace) {
    Press(*CardVisiblePoint(RUN[0]));
    DragTo(OverPile(5, 1));
    Release();
    Run(4 * FRAME);
    EXPECT_EQ(CardOf(RUN[2]).Collum(), 2);
    Run(2 * FRAME);
    for (int i = 0; i < 3; ++i) ExpectInPlace(RUN[i], 5, i + 1);
    EXPECT_EQ(sounds.sortCard, 3);
}

// A run refused while it still flies back after an undo: the return ends the flights that were to
// give the cards their pile, so it must give them the pile as well as the place.
TEST_F(MoveTest, RejectedRunStillFlyingBackTakesItsPileAsWellAsItsPlace) {
    TapCard(RUN[0]);
    Run(0.3f);
    ASSERT_EQ(CardOf(RUN[0]).Collum(), 5);
    table->HandleUndo();
    Frame();
    ASSERT_EQ(CardOf(RUN[0]).Collum(), 5) << "still in flight";
    // The card object's touch and release, far from every pile that takes the run.
    const Platform::Vec3 at = Where(RUN[0]);
    model->HandleOnTouch(2, 0, RUN[0], {at.x, at.y});
    model->HandleEndDrag(2, 0, RUN[0], {at.x + 3 * GameData::CARD_WIDTH, at.y});
    Run(0.3f);
    for (int i = 0; i < 3; ++i) ExpectInPlace(RUN[i], 2, i);
    EXPECT_EQ(model->Collums[2], (std::vector<int>{RUN[0], RUN[1], RUN[2]}));
}

TEST_F(MoveTest, RejectedWasteCardReturnsToTheWasteAtItsPressedDepth) {
    DrawStock();
    DrawStock();
    ASSERT_EQ(Stock().GetLastCardDrawed(), WASTE_SEVEN);
    const Platform::Vec3 before = Where(WASTE_SEVEN);
    Press(*CardVisiblePoint(WASTE_SEVEN));
    DragTo(OverPile(6, 3));
    Release();
    EXPECT_FLOAT_EQ(Where(WASTE_SEVEN).x, model->PositionDraw.x);
    EXPECT_FLOAT_EQ(Where(WASTE_SEVEN).y, model->PositionDraw.y);
    EXPECT_FLOAT_EQ(Where(WASTE_SEVEN).z, before.z);
    EXPECT_LT(Where(WASTE_SEVEN).z, Where(QUEEN).z);
    EXPECT_EQ(sounds.wrong, 1);
}

TEST_F(MoveTest, PlayingTheTopWasteCardMakesTheNextOneTouchable) {
    DrawStock();
    DrawStock();
    EXPECT_FALSE(CardOf(QUEEN).IsInteractable());
    TapCard(WASTE_SEVEN);
    Run(0.3f);
    ExpectInPlace(WASTE_SEVEN, 3, 1);
    EXPECT_EQ(Stock().GetListCardDrawed(), std::vector<int>{QUEEN});
    EXPECT_TRUE(CardOf(QUEEN).IsInteractable());
    EXPECT_FLOAT_EQ(Where(QUEEN).x, model->PositionDraw.x);
}

}  // namespace
}  // namespace TableTest
