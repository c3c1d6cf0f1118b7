// The script driver's view of the table: piles as the model holds them, card objects in screen
// pixels, the stock image and slots, and the points where a finger reaches a card or the stock.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/Deck.h"
#include "table/TableState.h"

namespace TableTest {
namespace {

// Checks the JSON that AddTableState writes, and the touch points from CardVisiblePoint and
// StockPoint, against the model and the known screen layout. The tests deal through the fixture,
// draw where they need waste cards, and then compare. Expected pixels come from the world
// positions: x is 400 + 100 * x and y is 640 - 100 * y, since screen y grows downwards.
class TableStateTest : public TableFixture {
protected:
    nlohmann::json State() {
        nlohmann::json state;
        AddTableState(state);
        return state;
    }
};

TEST_F(TableStateTest, StateAfterTheDealMatchesModelAndScreen) {
    Deal();
    DrawStock();
    const nlohmann::json state = State();
    ASSERT_EQ(state["columns"].size(), 7u);
    for (int c = 0; c < GameData::NUMBER_COLLUM; ++c) {
        const auto& column = state["columns"][c];
        ASSERT_EQ(column.size(), static_cast<size_t>(c + 1));
        for (int i = 0; i <= c; ++i) {
            EXPECT_EQ(column[i]["code"], model->Collums[c][i]);
            EXPECT_EQ(column[i]["up"], i == c);
        }
    }
    EXPECT_EQ(state["foundations"], nlohmann::json::parse("[[],[],[],[]]"));
    EXPECT_EQ(state["stock"].get<std::vector<int>>(), Stock().GetListCardResult());
    EXPECT_EQ(state["waste"].get<std::vector<int>>(), Stock().GetListCardDrawed());
    ASSERT_EQ(state["cards"].size(), 52u);
    // The deal uses 1 + 2 + ... + 7 = 28 cards, so entry 27 is the last one dealt, the face-up top
    // of column 6.
    const int top = table->CardValues[27];
    const auto& card = state["cards"][top];
    EXPECT_EQ(card["code"], top);
    EXPECT_EQ(card["pile"], 6);
    EXPECT_EQ(card["index"], 6);
    EXPECT_EQ(card["up"], true);
    EXPECT_FLOAT_EQ(card["x"].get<float>(), 400 + 100 * SlotOf(6).x);
    EXPECT_NEAR(card["y"].get<float>(), 640 - 100 * (SlotOf(6).y - 6 * GameData::CARD_RATIO), 1e-3);
    EXPECT_FLOAT_EQ(card["w"].get<float>(), 100);
    EXPECT_FLOAT_EQ(card["h"].get<float>(), 140);
    EXPECT_FLOAT_EQ(card["depth"].get<float>(), -6);
    EXPECT_EQ(card["hit"], true);
    EXPECT_EQ(card["hint"], false);
    const auto& stock = state["stockPile"];
    EXPECT_FLOAT_EQ(stock["x"].get<float>(), 737.5f);
    EXPECT_FLOAT_EQ(stock["y"].get<float>(), 140);
    EXPECT_EQ(stock["empty"], false);
    EXPECT_EQ(stock["hint"], false);
    // Seven columns and four foundations; slot 7 is the first foundation.
    ASSERT_EQ(state["slots"].size(), 11u);
    EXPECT_FLOAT_EQ(state["slots"][7]["x"].get<float>(), 400 + 100 * SlotOf(7).x);
    EXPECT_FLOAT_EQ(state["slots"][7]["y"].get<float>(), 140);
}

TEST_F(TableStateTest, StateBeforeAnyTableHoldsEmptyLists) {
    // The fixture has built the table object but InitTable has not run, so there are no cards or
    // slots yet, while the seven columns are still listed, each from the model.
    const nlohmann::json state = State();
    EXPECT_TRUE(state["cards"].empty());
    EXPECT_TRUE(state["slots"].empty());
    EXPECT_EQ(state["columns"].size(), 7u);
    EXPECT_FALSE(CardVisiblePoint(0));
}

TEST_F(TableStateTest, VisiblePointOfAColumnCardLiesInTheStripAboveTheNextCard) {
    Deal();
    // Columns 0 to 5 take the first 21 cards, so column 6 begins at entry 21 and ends at 27.
    const int bottom = table->CardValues[Deck::SumNumber(6)];
    const std::optional<Platform::Vec2> point = CardVisiblePoint(bottom);
    ASSERT_TRUE(point);
    // A card is 140 pixels high, so its upper edge lies 0.7 units above its centre. The next card
    // leaves a strip of CARD_RATIO free below that edge, and the expected point is the middle of
    // the strip.
    const float top = 640 - 100 * (SlotOf(6).y + 0.7f);
    EXPECT_FLOAT_EQ(point->x, 400 + 100 * SlotOf(6).x);
    EXPECT_NEAR(point->y, top + 100 * GameData::CARD_RATIO / 2, 1e-3);
    // A stock card lies under the stock image.
    EXPECT_FALSE(CardVisiblePoint(Stock().GetListCardResult().front()));
    EXPECT_EQ(*StockPoint(), (Platform::Vec2{737.5f, 140}));
}

TEST_F(TableStateTest, OlderWasteCardsShowTheirLeftPart) {
    Deal();
    for (int i = 0; i < 3; ++i) DrawStock();
    const std::vector<int>& waste = Stock().GetListCardDrawed();
    const float x0 = 400 + 100 * model->PositionDraw.x;
    const float step = 100 * GameData::CARDDRAW_RATIO;
    // The newest card lies at x0 and each older one a step further left. A card's left edge is 50
    // pixels from its centre and the next card leaves one step of it free, so the middle of that
    // strip is at the edge plus step / 2.
    EXPECT_NEAR(CardVisiblePoint(waste[0])->x, x0 - 2 * step - 50 + step / 2, 1e-3);
    EXPECT_NEAR(CardVisiblePoint(waste[1])->x, x0 - step - 50 + step / 2, 1e-3);
    // Nothing covers the newest card, so its point is its centre.
    EXPECT_NEAR(CardVisiblePoint(waste[2])->x, x0, 1e-3);
}

}  // namespace
}  // namespace TableTest
