// The position on the table as the solver needs it, copied out of the model and the stock, so that it
// can be solved on another thread and told apart from the position the table shows later.
#pragma once

#include <optional>
#include <vector>

#include "engine/CardCode.h"
#include "solver/Setup.h"

class Compute;

struct TablePosition {
    PileLists piles{};
    FlipCounts flips{};
    std::vector<int> stock;  // bottom first
    std::vector<int> waste;  // oldest first

    bool operator==(const TablePosition&) const = default;

    // The position of the live model and its table, or nothing when there is no table to read.
    static std::optional<TablePosition> Of(const Compute* model);
    Solver::Setup Setup() const { return Solver::FromPiles(piles, flips, stock, waste); }
};
