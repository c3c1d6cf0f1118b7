/*
 * Keeps running totals for each slot and converts them to and from JSON. Played, Won and Lost are
 * independent steps: a win does not count the game as played, so Played has to be called for it
 * too, or the saved value would show more wins than games and be refused when read back.
 */
#include "screens/GameStatistics.h"

#include <algorithm>

namespace {

// Indexed by Slot(), so the order matters: Classic with draw three gives 1 * 2 + 1 = 3,
// "classic3". These are also the stored keys, and a renamed one makes earlier saves unreadable.
const char* const SLOT_NAMES[GameStatistics::SLOTS] = {"arcade1", "arcade3", "classic1", "classic3"};
constexpr int MAX_COUNT = 1'000'000'000;

// A whole number from 0 to MAX_COUNT under `key`.
bool ReadCount(const nlohmann::json& j, const char* key, long long& out, long long most = MAX_COUNT) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    out = it->get<long long>();
    return out >= 0 && out <= most;
}

}  // namespace

const char* GameStatistics::SlotName(int slot) { return SLOT_NAMES[slot]; }

void GameStatistics::Played(int slot) { ++m_records[slot].played; }

void GameStatistics::Won(int slot, int time) {
    PlayRecord& r = m_records[slot];
    ++r.won;
    // The current streak is raised first and then compared, so a streak of 4 that equals the
    // record moves both to 5.
    r.longestStreak = std::max(r.longestStreak, ++r.currentStreak);
    // The first win replaces the initial 0, which a plain minimum would keep for good.
    r.bestTime = r.won == 1 ? time : std::min(r.bestTime, time);
    r.winTime += time;
}

void GameStatistics::Lost(int slot) { m_records[slot].currentStreak = 0; }

nlohmann::json GameStatistics::ToJson() const {
    nlohmann::json j = nlohmann::json::object();
    for (int i = 0; i < SLOTS; ++i) {
        const PlayRecord& r = m_records[i];
        j[SLOT_NAMES[i]] = {{"played", r.played},          {"won", r.won},
                            {"currentStreak", r.currentStreak}, {"longestStreak", r.longestStreak},
                            {"bestTime", r.bestTime},      {"winTime", r.winTime}};
    }
    return j;
}

// All or nothing: one missing or implausible slot rejects the whole text.
std::optional<GameStatistics> GameStatistics::FromJson(const std::string& text) {
    // With exceptions turned off, malformed text comes back as a discarded value.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    GameStatistics stats;
    for (int i = 0; i < SLOTS; ++i) {
        const auto slot = j.find(SLOT_NAMES[i]);
        if (slot == j.end() || !slot->is_object()) return std::nullopt;
        // Wide enough for best * won, which the count limit keeps to 10^18, just under the 2^60
        // allowed for the total. Three wins with a best of 60 need a total of at least 180.
        long long played, won, current, longest, best, total;
        if (!ReadCount(*slot, "played", played) || !ReadCount(*slot, "won", won) ||
            !ReadCount(*slot, "currentStreak", current) || !ReadCount(*slot, "longestStreak", longest) ||
            !ReadCount(*slot, "bestTime", best) || !ReadCount(*slot, "winTime", total, 1LL << 60))
            return std::nullopt;
        // Counts that no sequence of games could give.
        if (won > played || current > longest || longest > won || (won > 0 && best * won > total)) return std::nullopt;
        stats.m_records[i] = {static_cast<int>(played), static_cast<int>(won), static_cast<int>(current),
                              static_cast<int>(longest), static_cast<int>(best), total};
    }
    return stats;
}
