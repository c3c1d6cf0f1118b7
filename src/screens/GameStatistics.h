// What the player has done, per mode and draw count: games played and won, winning streaks, best and
// average winning time. Kept as one JSON value in the store.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct PlayRecord {
    int played = 0;
    int won = 0;
    int currentStreak = 0;
    int longestStreak = 0;
    int bestTime = 0;       // seconds of the fastest win; 0 before any win
    long long winTime = 0;  // seconds of all wins together, for the average

    int WinRate() const { return played ? (won * 100 + played / 2) / played : 0; }  // whole per cent
    int AverageTime() const { return won ? static_cast<int>(winTime / won) : 0; }
};

class GameStatistics {
public:
    static inline const std::string KEY = "GAME_STATISTICS";
    enum Mode { Arcade = 0, Classic = 1 };
    static constexpr int SLOTS = 4;  // arcade and classic, each with draw one and draw three

    // The slot's name in the stored form ("classic1", ...).
    static const char* SlotName(int slot);
    static constexpr int Slot(Mode mode, bool drawOne) { return mode * 2 + (drawOne ? 0 : 1); }

    const PlayRecord& Record(int slot) const { return m_records[slot]; }
    void Played(int slot);
    void Won(int slot, int time);
    void Lost(int slot);
    void Reset() { m_records = {}; }

    nlohmann::json ToJson() const;
    // Nothing when the text is not a statistics value this game wrote.
    static std::optional<GameStatistics> FromJson(const std::string& text);

private:
    std::array<PlayRecord, SLOTS> m_records{};
};
