// Builds solver positions: from a deck in the game's deal order, from the model's piles with the stock
// and the waste, or from the live model itself. Input is checked; a bad one gets a message instead.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/CardCode.h"
#include "solver/Position.h"

class Compute;

namespace Solver {

struct Setup {
    std::optional<Position> position;
    std::string error;  // why there is no position
};

// A fresh deal of 52 cards: deck positions 0-27 into the columns as the game deals them, 28-51 the stock
// with position 51 on top.
Setup FromDeck(std::span<const int> deck);
// Piles as the model keeps them (columns 0-6 with their face-down counts, foundations 7-10), the stock
// bottom first and the waste oldest first, as the table keeps them.
Setup FromPiles(const PileLists& piles, const FlipCounts& flips, const std::vector<int>& stock,
                const std::vector<int>& waste);
// The position the player is looking at: the model's piles and its table's stock and waste.
Setup FromModel(const Compute& model);

}  // namespace Solver
