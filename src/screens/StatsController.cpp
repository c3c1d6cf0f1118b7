/*
 * Counts games into figures per slot, held in memory and written as JSON to the preferences. A
 * game passes through OnFirstMove, which picks its slot, perhaps OnWin, and then OnGameEnded,
 * which books a loss if no win came and frees the slot. m_changed marks figures that differ from
 * the store, so Store may be called at any time and writes only when needed. The screen half reads
 * the same figures and fills its cells when it is shown or after a reset.
 */
#include "screens/StatsController.h"

#include <fmt/format.h>

#include "engine/Config.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "screens/AudioController.h"
#include "screens/HomeController.h"
#include "screens/PanelView.h"
#include "screens/SceneManager.h"

namespace {

Platform::Prefs& Prefs() { return Platform::Runtime::Get().prefs; }

void ButtonSound() {
    if (AudioController::instance) AudioController::instance->PlayButton(true);
}

// Zero means that no time is known and gives a dash; 125 seconds give "2:05".
std::string Clock(int seconds) { return seconds ? fmt::format("{}:{:02}", seconds / 60, seconds % 60) : "-"; }

}  // namespace

void StatsController::Awake() {
    if (!Prefs().HasKey(GameStatistics::KEY)) return;
    const std::string text = Prefs().GetString(GameStatistics::KEY, "");
    if (auto stats = GameStatistics::FromJson(text)) {
        m_stats = *stats;
        return;
    }
    // The figures start again; the damaged text stays in the log, where it can be read back by hand.
    Platform::Log::Error("Stats: the stored statistics cannot be read and start again from zero; they were: {}", text);
    // Store returns early unless this is set. Raising it replaces the unreadable text now, so the
    // next start does not meet it again.
    m_changed = true;
    Store();
}

// Saves what is counted so far without ending the game: m_slot stays, so play after the pause goes
// on in the same slot.
void StatsController::OnApplicationPause(bool paused) {
    if (paused) Store();
}

// Going away counts as the end of the game, so a counted game not yet won is booked as lost.
void StatsController::OnDestroy() { OnGameEnded(); }

void StatsController::Store() {
    if (!m_changed) return;
    Prefs().SetString(GameStatistics::KEY, m_stats.ToJson().dump());
    m_changed = false;
}

// ---------------------------------------------------------------- the screen

void StatsController::ShowStats() {
    ShowFigures();
    // The confirmation has its own switch, apart from the panel, and could still be open from an
    // earlier visit.
    if (Confirm) Confirm->SetActive(false);
    Screens::ShowPanel(Stats);
    Config::IsClickCard = false;
}

void StatsController::HideStats() {
    Screens::HidePanel(Stats);
    Config::IsClickCard = true;
}

void StatsController::OnBackClick() {
    ButtonSound();
    HideStats();
    auto* root = SceneManager::instance;
    if (root && root->HomeController) root->HomeController->ShowHome(root->HomeController->isPlayGame);
}

void StatsController::OnResetClick() {
    ButtonSound();
    if (Confirm) Confirm->SetActive(true);
}

void StatsController::OnResetConfirmed(bool yes) {
    ButtonSound();
    if (Confirm) Confirm->SetActive(false);
    if (!yes) return;
    m_stats.Reset();
    m_changed = true;
    Store();
    ShowFigures();
}

void StatsController::ShowFigures() {
    for (int slot = 0; slot < GameStatistics::SLOTS; ++slot) {
        // The order of the values must match the second index of Cells and the row titles in the
        // builder.
        const PlayRecord& r = m_stats.Record(slot);
        const std::string values[7] = {std::to_string(r.played),        std::to_string(r.won),
                                       fmt::format("{}%", r.WinRate()), std::to_string(r.currentStreak),
                                       std::to_string(r.longestStreak), Clock(r.bestTime),
                                       Clock(r.AverageTime())};
        for (int i = 0; i < 7; ++i)
            if (Cells[slot][i]) Cells[slot][i]->text = values[i];
    }
}

// ---------------------------------------------------------------- the game

void StatsController::OnFirstMove(GameStatistics::Mode mode, bool drawOne) {
    // Later moves of the same game stop here. The slot is fixed at the first move, so a change of
    // draw count afterwards does not shift the game to another column.
    if (m_slot >= 0) return;
    m_slot = GameStatistics::Slot(mode, drawOne);
    m_won = false;
    m_stats.Played(m_slot);
    m_changed = true;
}

void StatsController::OnWin(int time) {
    if (m_slot < 0 || m_won) return;  // a game with no move made is not counted
    m_won = true;
    m_stats.Won(m_slot, time);
    m_changed = true;
    Store();
}

void StatsController::OnGameEnded() {
    // A won game only frees its slot. A second call finds m_slot at -1 and adds nothing, so ending
    // a game twice books one loss at most.
    if (m_slot >= 0 && !m_won) {
        m_stats.Lost(m_slot);
        m_changed = true;
    }
    m_slot = -1;
    m_won = false;
    Store();
}

void StatsController::AddState(nlohmann::json& state) const {
    // The derived rates go into this copy for the state line only; Store writes the plain ToJson
    // text.
    nlohmann::json stats = m_stats.ToJson();
    for (int slot = 0; slot < GameStatistics::SLOTS; ++slot) {
        auto& record = stats[GameStatistics::SlotName(slot)];
        record["winRate"] = m_stats.Record(slot).WinRate();
        record["averageTime"] = m_stats.Record(slot).AverageTime();
    }
    stats["counting"] = m_slot >= 0;
    state["stats"] = stats;
}
