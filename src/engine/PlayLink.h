// What the model and the table ask of the play screen. The play screen implements it and hands itself
// to Compute::SetPlayLink; the table reaches it through Compute::GetPlayLink().
#pragma once

class PlayLink {
public:
    virtual ~PlayLink() = default;

    // Starts the game clock (first touch of a deal).
    virtual void StartTimeCount() = 0;
    // The move counter; every completed move, draw and undo writes it plus one.
    virtual int MoveCount() const = 0;
    virtual void SetMoveCount(int count) = 0;
    // Stops the clock and opens the result popup.
    virtual void ShowWin() = 0;
    // Opens the prompt that offers the automatic finish.
    virtual void ShowAutoWin() = 0;
    // Opens the lose popup (the table calls it after a positive loss test).
    virtual void ShowLose() = 0;
    // Hint and Undo buttons on or off (the table, around a hint sequence).
    virtual void ActiveHintButton(bool isShow) = 0;
    // The play screen's buttons on or off (the table, when a deal has finished).
    virtual void ActiveUI(bool isActive) = 0;

    // A play screen that does nothing, for a model or table that no play screen has linked yet.
    static PlayLink& Silent();
};
