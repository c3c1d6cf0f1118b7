// The play screen around the card table: move counter and clock, New game, Hint, Undo/Auto, Settings,
// Back and Tutorial, the auto-finish and lose popups and the waiting overlay. It starts every game,
// counts moves and seconds for the model and the table, and ends a game with a win or a loss.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/PlayLink.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Panel.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"
#include "table/TableScreenLink.h"

class PopupController;
class StatsController;
class VerdictNotice;

class PlayGameController : public Platform::Component, public PlayLink, public TableScreenLink {
public:
    static inline PlayGameController* instance = nullptr;

    // --- set by the scene ---
    Platform::GameObject* loadingForAd = nullptr;
    ::PopupController* PopupController = nullptr;
    StatsController* Stats = nullptr;  // hears of first moves, wins and ends of games
    Platform::Panel* PlayGame = nullptr;
    Platform::UiButton* m_NewGame = nullptr;
    Platform::UiButton* m_Hint = nullptr;
    Platform::UiButton* m_Undo = nullptr;
    Platform::UiText* MoveText = nullptr;
    Platform::UiText* TimeText = nullptr;
    Platform::UiText* UndoText = nullptr;
    Platform::UiText* DealText = nullptr;  // the deal's number, small
    uint32_t firstDeal = 0;                // the number of the run's first deal (0: a fresh one)
    Platform::GameObject* LosePopUp = nullptr;
    Platform::GameObject* AutoWinPopUp = nullptr;
    VerdictNotice* Verdict = nullptr;  // the solver's word after a hint, while winnable deals are on
    bool devKeys = false;  // Space wins: only for developers (a stray key would end a real game)

    bool isPlayGame = false;
    bool isAuto = false;
    int countHint = 0;
    // Told when a new deal starts and when a game ends in a win (the saved game follows both).
    std::function<void()> OnNewDeal;
    std::function<void()> OnGameWon;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // --- games ---
    void StartGame();
    void NewGame() override;
    void ContinueNewGame();
    // The screen of a game taken up again, whose table is already laid out: its counter and clock, the
    // buttons on, Auto in place of Undo when the game can finish by itself.
    void ContinueGame(int moves, int time, bool clockRunning, bool canFinish);
    void ShowPlayGame();
    void HidePlayGame();

    // --- clock and counter ---
    void StartTimeCount() override;
    void StopTimeCount();
    void AddTime();
    int MoveCount() const override { return m_MoveCount; }
    void SetMoveCount(int count) override;
    int Time() const { return m_Time; }
    void SetTime(int time);
    void ShowMove(int move);
    void ShowTime(int time);

    // --- buttons ---
    void ActiveUI(bool isPlay) override;
    void ActiveHintButton(bool isShow) override;
    void ActiveNewGameButton(bool isActive) override;
    void Hint();
    void Undo();
    void OnButtonBackClick();
    void OnSettingClick();
    void TutorialButton();

    // --- the end of a game ---
    void ShowAutoWin() override;
    void RunAutoWin();
    void HideAutoPopUp();
    void ShowAutoWinButton(bool isShow);
    void ShowWin() override;
    // Stores the win: a best time in the classic game, stars and score of the level in arcade mode.
    void SaveGame();
    // The arcade Next: stores the win, selects the next level and starts the celebration.
    void RunWin();
    void ShowLose() override;
    void RunLose();
    // The deal on the table again from its start: from the result popup or the lose popup.
    void ReplayDeal();
    void RunLoseReplay();
    static std::string DealLabel(uint32_t number);
    void HideLosePopUp();

    // "game" and the play screen's texts in the script driver's state line.
    void AddState(nlohmann::json& state) const;

    // The label texts, for tests and the state line.
    static std::string MoveLabel(int move);
    static std::string TimeLabel(int time);

    // Stars and score of an arcade win in `time` seconds.
    struct Result {
        int star;
        int score;
    };
    static Result ArcadeResult(int time);

private:
    void ShowLoadingForAd(bool show);
    void ShowDeal();
    void DealAfterDelay();
    void SetPressable(Platform::UiButton* button, bool pressable);

    int m_MoveCount = 0;
    int m_Time = 0;
    RoutineId m_Clock = 0;
};
