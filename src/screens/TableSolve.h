// The script's solve: the solver's verdict on the position on the table, with the steps that win it,
// remembered by the verdict notice for the state line while the table stays in that position.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "solver/Result.h"

namespace TableSolve {

constexpr double DEFAULT_SECONDS = 3;
constexpr double MAX_SECONDS = 600;
// The node budget grows with the time given, so that a fast machine does not find more than a slow one
// when the node budget decides.
constexpr uint64_t NODES_PER_SECOND = 1'000'000;

// Solves the position on the table within `seconds` (and NODES_PER_SECOND positions a second) and
// writes {"verdict", "moves", "ms", "nodes"} into `answer`. Returns why there is nothing to solve, or
// nothing on success.
std::string Solve(double seconds, nlohmann::json& answer);

// "yes", "no" or "unknown".
const char* WinnableWord(Solver::Verdict verdict);
// One step as the state line's piles name it: a press on the stock, or a move of a card.
nlohmann::json StepJson(const Solver::Step& step);

}  // namespace TableSolve
