// The honest verdict of a hint: a notice when no move left can still win the deal, and the rewind,
// one animated undo after another, back to the last position that could still be won.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"

class PlayGameController;

class VerdictNotice : public Platform::Component {
public:
    static constexpr const char* MESSAGE = "No winning moves remain";
    // A hint must answer at once: a position the solver cannot settle in this time may still be won.
    static constexpr double BUDGET_SECONDS = 0.3;

    // --- set by the scene ---
    Platform::GameObject* Notice = nullptr;  // the popup, shown by activation
    Platform::UiText* Text = nullptr;
    Platform::UiButton* Rewind = nullptr;
    PlayGameController* Play = nullptr;
    double budgetSeconds = BUDGET_SECONDS;

    void Update() override;

    // After a hint: shows the notice when the position on the table is proved lost.
    void Check();
    void OnRewindClick();
    void OnCloseClick();
    // Closes the notice and ends a rewind where it stands (a new deal, leaving the game).
    void Hide();

    bool IsShown() const { return Notice && Notice->ActiveSelf(); }
    bool IsRewinding() const { return m_Rewinding; }
    // The solver's word on the position on the table: true only when no line of play wins it.
    bool IsLost() const;

private:
    void EndRewind();

    bool m_Rewinding = false;
    int m_Undone = 0;  // undo steps of this rewind
};
