// A simple good player for whole-game tests: it plays cards to the foundations first, then moves runs
// that turn up a face-down card, then plays the waste onto the columns, and otherwise draws. It reads
// the state line and plays through the script driver, like any program that drives the game.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "GameSession.h"

namespace TestGame {

class GreedyPlayer {
public:
    explicit GreedyPlayer(GameSession& game) : m_game(game) {}

    // Plays until the automatic finish is offered, the game is won, or nothing helps any more (at most
    // `steps` moves and draws). Returns the last state.
    nlohmann::json PlayUntilFinishOrStuck(int steps);

    static bool Finished(const nlohmann::json& s) {
        return s["panels"]["autowin"]["visible"] == true || s["game"]["celebrating"] == true;
    }

private:
    struct Move {
        int code;
        int pile;
    };
    std::optional<Move> Choose(const nlohmann::json& s) const;
    static std::optional<int> FoundationFor(const nlohmann::json& s, int code);
    static std::optional<int> ColumnFor(const nlohmann::json& s, int code, int except);

    GameSession& m_game;
};

}  // namespace TestGame
