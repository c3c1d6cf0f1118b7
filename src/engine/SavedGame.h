// A game in progress as a plain value: the model's piles and face-down counts, the stock and the waste,
// the undo stack, the counters and the modes. It goes to and from JSON text, and is checked against the
// model's invariants before anything is rebuilt from it, because the text comes from storage.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/CardCode.h"
#include "engine/GameData.h"
#include "engine/Undo.h"

class Compute;

struct SavedGame {
    PileLists piles;          // 0-6 the columns, 7-10 the foundations, bottom first
    FlipCounts faceDown{};    // face-down cards at the bottom of each column
    std::vector<int> stock;   // bottom first, the next card to draw last
    std::vector<int> waste;   // oldest first, the playable card last
    std::vector<Undo> undo;   // oldest first
    int moves = 0;
    int clock = 0;            // seconds
    bool clockRunning = false;  // the deal's first touch has started the clock
    GameData::eModeDraw drawMode = GameData::eModeDraw::ThreeCard;
    int gameMode = 1;         // 0 arcade, 1 classic
    int level = 0;            // the arcade level being played, from 0 over all maps
    int map = 0;              // the arcade level's record: its map (from 1) and its place on that map
    int place = -1;

    // The model's part of the game; the stock and the waste as the table holds them.
    static SavedGame Capture(const Compute& model, const std::vector<int>& stock, const std::vector<int>& waste);
    // Puts the piles, face-down counts and undo stack into the model, with no gesture or hint pending.
    void ApplyTo(Compute& model) const;

    nlohmann::json ToJson() const;
    // Parses and checks stored text; none, with the reason in `why`, when it is not a sound game.
    static std::optional<SavedGame> Parse(const std::string& text, std::string& why);
    // Why the game breaks an invariant of the model; empty when it is sound.
    std::string Check() const;
};
