// Laying out a saved position on the table.
#include "table/TableRestore.h"

#include "engine/Compute.h"
#include "platform/Log.h"
#include "table/Table.h"

namespace {

constexpr int COLUMNS = GameData::NUMBER_COLLUM;
constexpr int TOTAL = GameData::TOTAL_COLLUM;

void LayPiles(Table& table, const SavedGame& game) {
    for (int c = 0; c < TOTAL; ++c) {
        const std::vector<int>& pile = game.piles[c];
        for (size_t i = 0; i < pile.size(); ++i) {
            Card& card = *table.Cards[pile[i]];
            card.SetCollum(c);
            card.SetIndex(static_cast<int>(i));
            card.SetIsFlip(c >= COLUMNS || static_cast<int>(i) >= game.faceDown[c]);
        }
    }
}

// The stock and the waste carry the places they would have had in a deal without a turn-over: the
// stock bottom first, and each waste card the place it was drawn from.
void LayStockAndWaste(Table& table, const SavedGame& game) {
    for (size_t p = 0; p < game.stock.size(); ++p) {
        Card& card = *table.Cards[game.stock[p]];
        card.Object().SetPosition(Platform::Vec3(table.PositionOrigin));
        card.SetIndex(static_cast<int>(p));
    }
    DrawCard& draw = *table.GetCardDraw();
    draw.SetLists(game.stock, game.waste);
    const size_t drawn = game.waste.size();
    for (size_t w = 0; w < drawn; ++w) {
        Card& card = *table.Cards[game.waste[w]];
        card.SetIndex(static_cast<int>(game.stock.size() + drawn - 1 - w));
        card.Open();
        card.Object().SetPosition(draw.FanPlace(card, static_cast<int>(w)));
    }
    draw.SetUpCardDraw(table.Cards);
    draw.TurnOffShowHint();
    if (game.stock.empty())
        draw.EndDraw();
    else
        draw.ResetCardDraw();
    draw.EnableDraw(true);
}

}  // namespace

void RestoreTable(Table& table, const SavedGame& game) {
    Compute* model = Compute::GetInstance();
    if (!model || !table.GetCardDraw()) {
        Platform::Log::Error("Table: a saved game needs the model and the stock; build the scene with both");
        return;
    }
    if (!table.IsBuilt()) {
        table.InitTable();
        // The new cards take their anchors in their start handlers: those must run before the cards
        // are placed, not after.
        table.gameObject().world().WakeNewComponents();
    }
    if (!table.IsBuilt()) return;
    table.StopMotion();
    game.ApplyTo(*model);
    for (Card* card : table.Cards) {
        card->ResetCard();
        card->TurnInteractable(true);
    }
    LayPiles(table, game);
    LayStockAndWaste(table, game);
}
