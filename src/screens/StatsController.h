// The statistics screen, reached from home, and the keeper of the statistics: it hears of a game's
// first move, its win and its end, and stores the figures when a game ends or is left.
#pragma once

#include <array>

#include <nlohmann/json.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Panel.h"
#include "platform/UiText.h"
#include "screens/GameStatistics.h"

class StatsController : public Platform::Component {
public:
    Platform::Panel* Stats = nullptr;
    Platform::GameObject* Confirm = nullptr;  // the reset confirmation, shown by activation
    // Per slot: played, won, win rate, current streak, longest streak, best time, average time.
    std::array<std::array<Platform::UiText*, 7>, GameStatistics::SLOTS> Cells{};

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // --- the screen ---
    void ShowStats();
    void HideStats();
    void OnBackClick();
    void OnResetClick();
    void OnResetConfirmed(bool yes);

    // --- the game ---
    void OnFirstMove(GameStatistics::Mode mode, bool drawOne);
    void OnWin(int time);
    // A new deal replaces the game, or the app goes: a counted game that was not won ends lost.
    void OnGameEnded();
    // The game is left for another screen: what has been counted is stored.
    void OnGameLeft() { Store(); }

    const GameStatistics& Figures() const { return m_stats; }
    void AddState(nlohmann::json& state) const;

private:
    void Store();
    void ShowFigures();

    GameStatistics m_stats;
    int m_slot = -1;  // the slot of the game being played once it counts
    bool m_won = false;
    bool m_changed = false;  // figures not yet stored: nothing is written before a game counts
};
