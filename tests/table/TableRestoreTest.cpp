// Laying out a saved position: every card at once in its pile, place, face and depth, the stock and
// the waste lists set, and the table playable from there, over a deal or a table never built.
#include "TableFixture.h"
#include "engine/SavedGame.h"
#include "table/TableRestore.h"
#include "tween/Tweener.h"

namespace TableTest {
namespace {

// Column c holds c + 1 cards, c of them face down; the Ace of suit 0 on foundation 7; four cards drawn.
SavedGame Position() {
    SavedGame g;
    int code = 1;
    for (int c = 0; c < GameData::NUMBER_COLLUM; ++c) {
        for (int i = 0; i <= c; ++i) g.piles[c].push_back(code++);
        g.faceDown[c] = c;
    }
    g.piles[7] = {0};
    for (; code < GameData::NUMBER_CARD; ++code) g.stock.push_back(code);
    for (int k = 0; k < 4; ++k) {
        g.waste.push_back(g.stock.back());
        g.stock.pop_back();
    }
    return g;
}

class TableRestoreTest : public TableFixture {
protected:
    void ExpectLaidOut(const SavedGame& g) {
        EXPECT_EQ(model->Collums, g.piles);
        EXPECT_EQ(model->CardFlip, g.faceDown);
        EXPECT_EQ(Stock().GetListCardResult(), g.stock);
        EXPECT_EQ(Stock().GetListCardDrawed(), g.waste);
        EXPECT_EQ(Tweening::Tweener::Count(), 0u);
        for (int c = 0; c < GameData::TOTAL_COLLUM; ++c)
            for (size_t i = 0; i < g.piles[c].size(); ++i) {
                const int code = g.piles[c][i];
                ExpectInPlace(code, c, static_cast<int>(i));
                EXPECT_EQ(CardOf(code).IsFlip(), c >= GameData::NUMBER_COLLUM || static_cast<int>(i) >= g.faceDown[c]);
            }
        for (const int code : g.stock) {
            EXPECT_EQ(CardOf(code).Collum(), GameData::TOTAL_COLLUM + 1);
            EXPECT_FALSE(CardOf(code).IsFlip());
            EXPECT_FLOAT_EQ(Where(code).x, model->PositionOrigin.x);
        }
        for (size_t w = 0; w < g.waste.size(); ++w) {
            const int code = g.waste[w];
            EXPECT_TRUE(CardOf(code).IsFlip());
            EXPECT_EQ(CardOf(code).IsInteractable(), w + 1 == g.waste.size()) << code;
            EXPECT_EQ(Where(code), Stock().FanPlace(CardOf(code), static_cast<int>(w))) << code;
        }
    }
};

TEST_F(TableRestoreTest, ATableNeverBuiltShowsThePositionAtOnce) {
    const SavedGame g = Position();
    RestoreTable(*table, g);
    ExpectLaidOut(g);
    Run(0.5f);
    ExpectLaidOut(g);  // nothing the new cards start moves them
}

TEST_F(TableRestoreTest, APositionLaidOverADealInProgressStopsTheDeal) {
    table->InitTable();
    table->CHIABAI();
    Run(0.3f);
    const SavedGame g = Position();
    RestoreTable(*table, g);
    EXPECT_FALSE(table->ChiaBai);
    ExpectLaidOut(g);
    Run(1.0f);
    ExpectLaidOut(g);
}

TEST_F(TableRestoreTest, TheLaidOutTablePlaysOnAndUndoesItsSavedRecords) {
    SavedGame g = Position();
    // The last draw is the record on top: its undo puts the newest waste card back on the stock.
    g.undo = {Undo(static_cast<int>(g.stock.size()), GameData::TOTAL_COLLUM, GameData::TOTAL_COLLUM, g.waste.back(), false)};
    RestoreTable(*table, g);
    const int drawn = g.waste.back();
    table->HandleUndo();
    Run(0.5f);
    EXPECT_EQ(Stock().GetListCardResult().back(), drawn);
    EXPECT_FALSE(CardOf(drawn).IsFlip());
    EXPECT_EQ(play.moves, 1);
    // The Two of suit 0 (code 4) is not on top anywhere; the top of column 1 (code 3, a face-up Ace)
    // goes to a foundation by a tap.
    TapCard(3);
    Run(0.5f);
    EXPECT_EQ(CardOf(3).Collum(), GameData::NUMBER_COLLUM + 1);
    EXPECT_TRUE(CardOf(2).IsFlip());  // uncovered
}

TEST_F(TableRestoreTest, AnEmptyStockShowsTheEmptyImage) {
    SavedGame g = Position();
    g.waste.insert(g.waste.begin(), g.stock.rbegin(), g.stock.rend());
    g.stock.clear();
    RestoreTable(*table, g);
    EXPECT_TRUE(Stock().ShowsEmptyStock());
    ExpectLaidOut(g);
}

}  // namespace
}  // namespace TableTest
