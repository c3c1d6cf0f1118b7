// The player's switch for deals that can be won, and the choice of such a deal: deal numbers are tried
// until the solver proves one winnable, on a worker thread, within a budget the player does not notice.
#pragma once

#include <array>
#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/GameData.h"
#include "solver/Rules.h"

class Table;

namespace WinnableDeals {

inline const std::string KEY = "WINNABLE_DEALS";  // 1 on; absent or 0 off
// All the tries of one deal together: it runs in the pause before the deal animation.
constexpr double BUDGET_SECONDS = 0.4;
// One hard deal must not eat the whole budget: the next number is often proved at once.
constexpr double SECONDS_PER_DEAL = 0.1;
// ... and a count of positions decides before that time on any but a very slow machine, so that a seed
// chooses the same deal however busy the machine is (most deals are settled in a few hundred).
constexpr uint64_t POSITIONS_PER_DEAL = 10'000;
// Numbers tried for one deal at most: far more than the budget gets through unless most are proved
// lost at once, and all of them drawn before the search so that a seed always draws the same.
constexpr size_t CANDIDATES = 16;

bool IsOn();
// Stores the switch; the key is written only when its meaning changes.
void Set(bool on);

struct Candidate {
    uint32_t number = 0;
    std::array<int, GameData::NUMBER_CARD> deck{};
};
// On the main thread: `drawn` and CANDIDATES - 1 further numbers from the game's random service, each
// with its deck.
std::vector<Candidate> Candidates(uint32_t drawn);

// On any thread: the number of the first candidate proved winnable. When the budget runs out first,
// or a stop is asked for, the last number tried is returned, and the log says so.
uint32_t ChooseAmong(const std::vector<Candidate>& candidates, Solver::DrawCount draw,
                     double budgetSeconds = BUDGET_SECONDS, std::stop_token stop = {});

// Makes the table's fresh deals winnable ones while the switch is on, for the draw mode of the moment.
// The choice runs on a worker thread from the moment the deal is drawn; the deal animation takes its
// answer, waiting for it when it is not in yet.
void Attach(Table& table);

}  // namespace WinnableDeals
