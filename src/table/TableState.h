// What the script driver reads of the table: the model's piles, every card object as the player sees
// it, the stock image and the slots, and the screen points at which a finger reaches a card or the stock.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/Math.h"

// Adds "columns", "foundations", "stock", "waste", "cards", "stockPile" and "slots" to a state line.
void AddTableState(nlohmann::json& state);
// The screen centre of the part of card `code` that no other card covers; none when it is fully
// covered or not shown.
std::optional<Platform::Vec2> CardVisiblePoint(int code);
// The screen centre of the stock image; none when there is no table.
std::optional<Platform::Vec2> StockPoint();
