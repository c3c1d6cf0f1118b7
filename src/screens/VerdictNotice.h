// The honest verdict of a hint: a notice when no move left can still win the deal, and the rewind,
// one animated undo after another, back to the last position that could still be won. The solver runs
// on a worker thread; its answer is taken a fixed game time after the question.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"
#include "screens/SolverWorker.h"
#include "screens/TablePosition.h"
#include "solver/Result.h"
#include "solver/Rules.h"

class PlayGameController;

class VerdictNotice : public Platform::Component {
public:
    static constexpr const char* MESSAGE = "No winning moves remain";
    // A hint must answer at once: a position the solver cannot settle in this time may still be won.
    static constexpr double BUDGET_SECONDS = 0.3;
    // The positions it may try: these decide well within that time on a desktop, so the same position
    // gets the same answer however busy the machine, and the solver's table stays small on a phone.
    static constexpr uint64_t BUDGET_NODES = 50'000;
    // The answer is taken this long after its budget, in game time, waiting for the search there if it
    // has not ended: a frame never waits longer than a search overruns its budget, and a run in virtual
    // time sees the answer at the same frame every time.
    static constexpr double ANSWER_MARGIN_SECONDS = 0.05;

    // --- set by the scene ---
    Platform::GameObject* Notice = nullptr;  // the popup, shown by activation
    Platform::UiText* Text = nullptr;
    Platform::UiButton* Rewind = nullptr;
    PlayGameController* Play = nullptr;
    double budgetSeconds = BUDGET_SECONDS;
    uint64_t budgetNodes = BUDGET_NODES;

    void Update() override;
    void OnDestroy() override;

    // After a hint: the position on the table goes to the solver; the notice follows when it is proved
    // lost and the table is still in that position.
    void Check();
    void OnRewindClick();
    void OnCloseClick();
    // Closes the notice, drops a question still out and ends a rewind where it stands (a new deal,
    // leaving the game).
    void Hide();

    bool IsShown() const { return Notice && Notice->ActiveSelf(); }
    bool IsRewinding() const { return m_Rewinding; }
    // A question to the solver is out.
    bool IsJudging() const { return m_Worker.Pending(); }

    // What the script's solve found for the position on the table, kept while the table stays there.
    void Remember(const TablePosition& position, Solver::DrawCount draw, Solver::Verdict verdict);
    // The solve's verdict on the position on the table and the draw mode of the moment, if any.
    std::optional<Solver::Verdict> KnownVerdict() const { return VerdictHere(m_Solved); }

private:
    struct Judged {
        TablePosition position;
        Solver::DrawCount draw;
        Solver::Verdict verdict;
    };
    static std::optional<Solver::Verdict> VerdictHere(const std::optional<Judged>& judged);
    // Puts the position on the table to the solver (after the search in progress, if one is).
    void Ask();
    void StartSearch();
    // Takes the answer once it is due; the notice or the rewind acts on it.
    void TakeAnswer();
    void ShowNotice();
    void RewindStep();
    void EndRewind();

    bool m_Rewinding = false;
    int m_Undone = 0;  // undo steps of this rewind
    SolverWorker<Solver::Verdict> m_Worker;
    std::optional<TablePosition> m_Asked;  // the position of the question out; none: its answer is dropped
    Solver::DrawCount m_AskedDraw = Solver::DrawCount::One;
    bool m_Queued = false;  // m_Asked waits for the search in progress to end
    double m_DueAt = 0;     // game time at which the answer is taken
    std::optional<Judged> m_Judged;  // the last answer of the worker
    std::optional<Judged> m_Solved;  // the last solve of the script
};
