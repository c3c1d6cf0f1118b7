// The stock and the waste: draws of one and three, the fan, the stock's lock, turning the waste over
// (which leaves every other card whole), and the stock and waste side of undo.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "table/TableState.h"

namespace TableTest {
namespace {

constexpr int UNDER = C(5, 0);  // face down under the Seven on column 1
constexpr int SEVEN = C(7, 2);  // fits on the Eight of column 3
constexpr int EIGHT = C(8, 0);

// The layouts keep a playable Seven on column 1 and its Eight on column 3, so that a test can set
// a move or a turning card going beside the stock. The stock's size is the test's choice.
class StockTest : public TableFixture {
protected:
    // Columns 1 and 3 as in a game; the stock holds `stock` on top of nothing, or everything else.
    void LayWithStock(std::vector<int> stock, bool restInStock = true) {
        Layout layout;
        layout.columns[1] = {UNDER, SEVEN};
        layout.faceDown[1] = 1;
        layout.columns[3] = {EIGHT};
        if (!restInStock) {
            // Every other card on column 6, face down, so that the stock holds only `stock`.
            for (int code = 0; code < GameData::NUMBER_CARD; ++code)
                if (code != UNDER && code != SEVEN && code != EIGHT &&
                    std::find(stock.begin(), stock.end(), code) == stock.end())
                    layout.columns[6].push_back(code);
            // Only the last card of column 6 lies face up. With three stock cards the column takes
            // 52 - 3 - 3 = 46 cards, 45 of them face down.
            layout.faceDown[6] = static_cast<int>(layout.columns[6].size()) - 1;
        }
        // The list is moved away only now, because the search above still needs it.
        layout.stock = std::move(stock);
        Lay(layout);
    }

    const std::vector<int>& StockList() { return Stock().GetListCardResult(); }
    const std::vector<int>& Waste() { return Stock().GetListCardDrawed(); }
};

TEST_F(StockTest, WasteFansItsNewestThreeCards) {
    struct Case {
        int draws;
        std::vector<float> offsets;  // in steps of CARDDRAW_RATIO left of the waste position, oldest first
    };
    // With five draws the three oldest cards share the place two steps to the left, and only the
    // newest two are spread out to its right.
    const std::vector<Case> cases{{1, {0}}, {2, {1, 0}}, {5, {2, 2, 2, 1, 0}}};
    for (const Case& c : cases) {
        // Laid afresh for each case, so that the waste starts empty; the stock then holds 49
        // cards, enough for the five draws.
        LayWithStock({});
        for (int i = 0; i < c.draws; ++i) DrawStock();
        ASSERT_EQ(Waste().size(), static_cast<size_t>(c.draws));
        const int n = c.draws;
        for (int place = 0; place < n; ++place) {
            const int code = Waste()[place];
            // A lone waste card lies at the depth of its own index. From the second draw on the
            // depths follow the places in the waste, 0 for the oldest, so the newest is in front.
            const float depth = n == 1 ? static_cast<float>(-CardOf(code).Index()) : static_cast<float>(-place);
            EXPECT_FLOAT_EQ(Where(code).x, model->PositionDraw.x - GameData::CARDDRAW_RATIO * c.offsets[place]) << n;
            EXPECT_FLOAT_EQ(Where(code).y, model->PositionDraw.y);
            EXPECT_FLOAT_EQ(Where(code).z, depth) << n << " " << place;
            EXPECT_TRUE(CardOf(code).IsFlip());
            EXPECT_FLOAT_EQ(CardOf(code).Object().LocalScale().x, GameData::CARD_SCALE);
        }
        EXPECT_TRUE(CardOf(Waste().back()).IsInteractable());
        if (n >= 2) {
            EXPECT_FALSE(CardOf(Waste()[n - 2]).IsInteractable());
        }
    }
}

// The lock is measured from the press that drew. The second tap comes after 0.3 s and is lost, not
// queued; the third comes after 0.4 s and draws. Only the two taps that drew count as moves.
TEST_F(StockTest, SecondPressWithinFourTenthsOfASecondIsIgnored) {
    LayWithStock({});
    Tap(*StockPoint());
    Run(0.3f);
    Tap(*StockPoint());
    EXPECT_EQ(Waste().size(), 1u);
    Run(0.1f);
    Tap(*StockPoint());
    EXPECT_EQ(Waste().size(), 2u);
    EXPECT_EQ(play.moves, 2);
    EXPECT_EQ(sounds.sortCard, 2);
}

TEST_F(StockTest, DrawThreeTurnsThreeUpAtOnceAsOneMove) {
    GameData::MODEDRAW = GameData::eModeDraw::ThreeCard;
    LayWithStock({C(2, 0), C(3, 0), C(4, 0)});
    const size_t before = StockList().size();
    Press(*StockPoint());
    // The last card listed for the stock is its top, so 4 comes out first and 2 ends as the
    // newest. This is checked before the release: the press alone draws.
    EXPECT_EQ(Waste(), (std::vector<int>{C(4, 0), C(3, 0), C(2, 0)}));
    for (const int code : Waste()) EXPECT_TRUE(CardOf(code).IsFlip());
    const ::Undo& record = model->GetListUndo().back();
    // The entry keeps the stock place of the first card drawn: 49 cards in the stock give 48. A
    // draw has the same pile code as source and destination, and its cards are listed in waste
    // order.
    EXPECT_EQ(record.Index, static_cast<int>(before) - 1);
    EXPECT_EQ(record.Collum, GameData::TOTAL_COLLUM);
    EXPECT_EQ(record.CollumDes, GameData::TOTAL_COLLUM);
    EXPECT_EQ(record.ListCard, Waste());
    EXPECT_EQ(play.moves, 1);
    EXPECT_EQ(sounds.sortCard, 3);
    Release();
}

// With fewer than three cards left a press in the mode of three turns up a single card, so two
// cards take two presses. These single draws make no sound, unlike a full draw of three with its
// one sound per card.
TEST_F(StockTest, DrawThreeWithTwoLeftDrawsOneSilently) {
    GameData::MODEDRAW = GameData::eModeDraw::ThreeCard;
    LayWithStock({C(2, 0), C(3, 0)}, false);
    // Taken before the draw, since the undo entry must hold the place the card had in the stock.
    const int index = CardOf(C(3, 0)).Index();
    DrawStock();
    EXPECT_EQ(Waste(), std::vector<int>{C(3, 0)});
    EXPECT_TRUE(CardOf(C(3, 0)).IsFlip());
    EXPECT_EQ(model->GetListUndo().back().ListCard, std::vector<int>{C(3, 0)});
    EXPECT_EQ(model->GetListUndo().back().Index, index);
    EXPECT_EQ(sounds.sortCard, 0);
    EXPECT_FALSE(Stock().ShowsEmptyStock());
    DrawStock();
    EXPECT_TRUE(Stock().ShowsEmptyStock());
    // An empty stock is not hidden but drawn faintly, at a fifth of full opacity.
    EXPECT_FLOAT_EQ(Stock().Renderer()->color.a, 0.2f);
}

TEST_F(StockTest, TurnOverRefillsTheStockAtOnceWithoutAMove) {
    LayWithStock({C(2, 0), C(3, 0), C(4, 0)}, false);
    for (int i = 0; i < 3; ++i) DrawStock();
    const std::vector<int> waste = Waste();
    const int moves = play.moves;
    Tap(*StockPoint());
    // The waste is 4, 3, 2 here, so the stock becomes 2, 3, 4, its order before the draws. The
    // next press therefore brings out the 4 again, which is waste.front().
    EXPECT_EQ(StockList(), (std::vector<int>(waste.rbegin(), waste.rend())));
    EXPECT_TRUE(Waste().empty());
    for (const int code : StockList()) {
        EXPECT_FALSE(CardOf(code).IsFlip());
        EXPECT_FLOAT_EQ(Where(code).x, model->PositionOrigin.x);
        EXPECT_FLOAT_EQ(Where(code).y, model->PositionOrigin.y);
    }
    EXPECT_EQ(play.moves, moves);
    // Index -1 marks the entry as a turn-over, which tells it from a draw with its stock place of
    // 0 or more.
    EXPECT_EQ(model->GetListUndo().back().Index, -1);
    EXPECT_EQ(Stock().Renderer()->sprite, art.backs[0]);
    // A turn-over does not lock the stock as a draw does, so the very next tap already draws.
    EXPECT_TRUE(Stock().IsDrawEnabled());
    Tap(*StockPoint());
    EXPECT_EQ(Waste(), std::vector<int>{waste.front()});
}

TEST_F(StockTest, PressOnAnEmptyStockAndWasteStillWritesTheEntryAndShowsTheBack) {
    Layout layout;
    // All 52 cards go to the foundations, which leaves both stock and waste empty. The press then
    // writes the same -1 entry as a real turn-over, while the faint colour of the empty stock
    // stays.
    for (int j = 0; j < GameData::DESTINATION; ++j)
        for (int rank = 1; rank <= 13; ++rank) layout.foundations[j].push_back(C(rank, j));
    Lay(layout);
    Stock().EndDraw();
    Tap(*StockPoint());
    EXPECT_EQ(model->GetListUndo().size(), 1u);
    EXPECT_EQ(model->GetListUndo().back().Index, -1);
    EXPECT_EQ(Stock().Renderer()->sprite, art.backs[0]);
    EXPECT_FLOAT_EQ(Stock().Renderer()->color.a, 0.2f);
}

TEST_F(StockTest, TurningTheWasteOverLeavesATurningCardWhole) {
    LayWithStock({C(2, 1), C(3, 1)}, false);
    DrawStock();
    DrawStock();
    ASSERT_TRUE(StockList().empty());
    TapCard(SEVEN);
    Run(0.15f);  // landed; the card it uncovered is in the first half of its turn
    ASSERT_FALSE(CardOf(UNDER).IsFlip());
    // The turn narrows the card and shows the face only after the first half, so a width below
    // CARD_SCALE proves that the tap comes in the middle of it.
    ASSERT_LT(CardOf(UNDER).Object().LocalScale().x, GameData::CARD_SCALE);
    Tap(*StockPoint());
    // The tap must complete the turn of this card, which is not part of the waste. Merely stopping
    // its tween would leave it narrow and face down for good, though the model counts it as open.
    EXPECT_TRUE(CardOf(UNDER).IsFlip());
    Run(0.5f);
    EXPECT_TRUE(CardOf(UNDER).IsFlip());
    EXPECT_TRUE(table->GetStateCard(UNDER));
    EXPECT_EQ(model->CardFlip[1], 0);
    EXPECT_FLOAT_EQ(CardOf(UNDER).Object().LocalScale().x, GameData::CARD_SCALE);
    EXPECT_TRUE(CardOf(UNDER).IsInteractable());
    for (const int code : StockList()) {
        EXPECT_FALSE(CardOf(code).IsFlip());
        EXPECT_FLOAT_EQ(Where(code).x, model->PositionOrigin.x);
        EXPECT_FLOAT_EQ(CardOf(code).Object().LocalScale().x, GameData::CARD_SCALE);
    }
}

TEST_F(StockTest, TurningTheWasteOverLetsAPlayedWasteCardLandFirst) {
    LayWithStock({C(7, 3)}, false);
    DrawStock();
    Tap(*CardVisiblePoint(C(7, 3)));  // flies onto the Eight for 0.082 s
    table->EnableClick();             // as when the stock's own lock ends mid-flight
    Tap(*StockPoint());
    // A card gets its new pile code only on landing. Finding 3 here, with no time run since the
    // tap, shows that the flight was brought to its end and not cut off or turned back to the
    // stock.
    EXPECT_EQ(CardOf(C(7, 3)).Collum(), 3);
    EXPECT_TRUE(StockList().empty());
    Run(0.3f);
    EXPECT_FLOAT_EQ(Where(C(7, 3)).x, SlotOf(3).x);
    EXPECT_TRUE(CardOf(C(7, 3)).IsFlip());
}

TEST_F(StockTest, AutomaticFinishListAppendsTheStockToTheWasteItself) {
    LayWithStock({C(2, 0), C(3, 0), C(4, 0)}, false);
    DrawStock();
    const std::vector<int>& all = table->GetListCardDraw();
    // The call hands out the waste list itself, by reference, and changes it: waste 4 and stock 2,
    // 3 give 4, 2, 3. The stock list keeps its cards, so afterwards 2 and 3 stand in both.
    EXPECT_EQ(&all, &Waste());
    EXPECT_EQ(all, (std::vector<int>{C(4, 0), C(2, 0), C(3, 0)}));
    EXPECT_EQ(StockList(), (std::vector<int>{C(2, 0), C(3, 0)}));
}

TEST_F(StockTest, UndoOfATurnOverPutsTheWasteBackFaceUp) {
    LayWithStock({C(2, 0), C(3, 0), C(4, 0)}, false);
    for (int i = 0; i < 3; ++i) DrawStock();
    const std::vector<int> waste = Waste();
    Tap(*StockPoint());
    table->HandleUndo();
    Run(0.3f);
    // The undo must reverse the list once more, so that the oldest card is at the front again and
    // the newest, waste[2], is the only one open to touch.
    EXPECT_EQ(Waste(), waste);
    EXPECT_TRUE(StockList().empty());
    for (const int code : Waste()) EXPECT_TRUE(CardOf(code).IsFlip());
    EXPECT_TRUE(CardOf(waste[2]).IsInteractable());
    EXPECT_FALSE(CardOf(waste[1]).IsInteractable());
    EXPECT_EQ(Stock().Renderer()->sprite, art.backs[0]);
    EXPECT_FLOAT_EQ(Stock().Renderer()->color.a, 0.2f);
}

TEST_F(StockTest, OnlyTheNewestWasteCardIsTouchableAfterUndoingADrawAndATurnOver) {
    GameData::MODEDRAW = GameData::eModeDraw::ThreeCard;
    LayWithStock({C(2, 0), C(3, 0), C(4, 0), C(5, 1), C(6, 1), C(9, 3)}, false);
    DrawStock();
    DrawStock();
    Tap(*StockPoint());  // turn the waste over
    DrawStock();         // three of them out again: the newest is touchable
    table->HandleUndo();  // back to the stock, hit areas and all
    Run(0.3f);
    table->HandleUndo();  // the turn-over undone: all six in the waste again
    Run(0.3f);
    // After the turn-over the draw brings out C(9, 3), C(6, 1), C(5, 1) again and makes the last
    // touchable. With all six back, C(5, 1) is only at place 2, so it would stay touchable under
    // newer cards if the undo did not switch it off.
    const std::vector<int>& waste = Waste();
    ASSERT_EQ(waste.size(), 6u);
    for (size_t i = 0; i < waste.size(); ++i)
        EXPECT_EQ(CardOf(waste[i]).IsInteractable(), i + 1 == waste.size()) << "waste place " << i;
}

TEST_F(StockTest, UndoOfADrawReturnsTheCardsFaceDownInTheirOrder) {
    for (const auto mode : {GameData::eModeDraw::OneCard, GameData::eModeDraw::ThreeCard}) {
        GameData::MODEDRAW = mode;
        LayWithStock({C(2, 0), C(3, 0), C(4, 0), C(5, 1)});
        const std::vector<int> stock = StockList();
        DrawStock();
        // A copy, so that the checks below do not depend on what the undo does to its entry.
        const std::vector<int> drawn = model->GetListUndo().back().ListCard;
        // The mode may change between the draw and its undo.
        GameData::MODEDRAW = GameData::eModeDraw::OneCard;
        // In the second round three cards were drawn but the mode now says one, so the undo has to
        // go by the entry's card list and not by the mode.
        table->HandleUndo();
        Run(2 * FRAME);
        for (const int code : drawn) EXPECT_TRUE(CardOf(code).IsFlip()) << "face down only on arrival";
        Run(0.15f);
        // Three cards drawn as C(5, 1), C(4, 0), C(3, 0) have to go back in reverse, with C(5, 1)
        // last, or the next draw would bring out a different card.
        EXPECT_EQ(StockList(), stock);
        EXPECT_TRUE(Waste().empty());
        for (const int code : drawn) {
            EXPECT_FALSE(CardOf(code).IsFlip()) << code;
            EXPECT_FLOAT_EQ(Where(code).x, model->PositionOrigin.x);
            EXPECT_FLOAT_EQ(Where(code).y, model->PositionOrigin.y);
        }
    }
}

}  // namespace
}  // namespace TableTest
