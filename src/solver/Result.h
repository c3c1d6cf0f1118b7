// What a solve is asked to spend and what it answers: the verdict, the moves that win as the game
// takes them (presses on the stock included), and what it cost.
#pragma once

#include <cstdint>
#include <stop_token>
#include <vector>

namespace Solver {

struct Budget {
    uint64_t nodes = 2'000'000;  // positions entered
    double seconds = 2.0;
    // A search on a worker thread ends soon after a stop is asked for, as if its time had run out.
    std::stop_token stop = {};
};

enum class Verdict {
    Won,      // the steps win
    Lost,     // no sequence of moves wins: every reachable position was tried
    Unknown,  // the budget ran out first
};

// One action of the player, in the game's pile numbers: columns 0-6, foundations 7-10, the waste 12.
struct Step {
    enum class Kind {
        Draw,      // a press on the stock while it holds cards
        Turnover,  // a press on the empty stock: the waste becomes the stock again
        Move,      // the cards of pile `from` from list place `index` up go onto pile `to`
    };
    Kind kind = Kind::Draw;
    int from = -1;
    int index = -1;
    int to = -1;
    int card = -1;  // the moved card (the first of a run), -1 for presses on the stock

    bool operator==(const Step&) const = default;
};

struct Result {
    Verdict verdict = Verdict::Unknown;
    std::vector<Step> steps;  // empty unless won
    uint64_t nodes = 0;
    double seconds = 0;
};

}  // namespace Solver
