// The player's switch for deals that can be won, and the choice of such a deal: further deal numbers
// are drawn until the solver proves one winnable, within a budget the player does not notice.
#pragma once

#include <cstdint>
#include <string>

#include "solver/Rules.h"

class Table;

namespace WinnableDeals {

inline const std::string KEY = "WINNABLE_DEALS";  // 1 on; absent or 0 off
// All the tries of one deal together: it runs in the pause before the deal animation.
constexpr double BUDGET_SECONDS = 0.4;
// One hard deal must not eat the whole budget: the next number is often proved at once.
constexpr double SECONDS_PER_DEAL = 0.1;

bool IsOn();
// Stores the switch; the key is written only when its meaning changes.
void Set(bool on);

// The number of a deal proved winnable: `drawn` itself or a later number from the game's random
// service. When the budget runs out first, the last number tried is returned, and the log says so.
uint32_t Choose(uint32_t drawn, Solver::DrawCount draw, double budgetSeconds = BUDGET_SECONDS);

// Makes the table's fresh deals winnable ones while the switch is on, for the draw mode of the moment.
void Attach(Table& table);

}  // namespace WinnableDeals
