#include "screens/VerdictNotice.h"

#include "engine/Compute.h"
#include "engine/Config.h"
#include "engine/GameData.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "screens/AudioController.h"
#include "screens/PanelView.h"
#include "screens/PlayGameController.h"
#include "solver/Solve.h"
#include "table/Table.h"

namespace {

void ButtonSound() {
    if (AudioController::instance) AudioController::instance->PlayButton(true);
}

std::optional<TablePosition> OnTable() { return TablePosition::Of(Compute::GetInstance()); }

Solver::DrawCount DrawNow() { return Solver::DrawOf(GameData::MODEDRAW); }

}  // namespace

void VerdictNotice::OnDestroy() {
    // The app quits or the scene goes: the search must not outlive the game it was asked about.
    m_Worker.Cancel();
    m_Asked.reset();
}

void VerdictNotice::Check() {
    if (m_Rewinding) return;
    Ask();
}

void VerdictNotice::Ask() {
    std::optional<TablePosition> position = OnTable();
    const bool asked = position && m_Asked == position && m_AskedDraw == DrawNow();
    m_Asked = std::move(position);
    m_AskedDraw = DrawNow();
    if (!m_Asked) return;
    // One search at a time; a question about a new position waits for the one in progress to end.
    if (m_Worker.Pending()) {
        if (!asked) m_Queued = true;
        return;
    }
    StartSearch();
}

void VerdictNotice::StartSearch() {
    m_Queued = false;
    m_DueAt = Platform::GameTime() + budgetSeconds + ANSWER_MARGIN_SECONDS;
    const Solver::Setup setup = m_Asked->Setup();
    if (!setup.position) {
        Platform::Log::Warn("VerdictNotice: the table cannot be solved: {}", setup.error);
        m_Asked.reset();
        return;
    }
    Solver::Budget budget;
    budget.seconds = budgetSeconds;
    budget.nodes = budgetNodes;
    m_Worker.Start([position = *setup.position, draw = m_AskedDraw, budget](std::stop_token stop) mutable {
        budget.stop = stop;
        return Solver::Solve(position, draw, Solver::RuleSet::Game, budget).verdict;
    });
}

void VerdictNotice::TakeAnswer() {
    if (!m_Worker.Pending() || Platform::GameTime() < m_DueAt) return;
    const Solver::Verdict verdict = m_Worker.Wait().value_or(Solver::Verdict::Unknown);
    if (m_Queued) {
        StartSearch();  // that answer was for a position left behind
        return;
    }
    // A move made meanwhile, a new deal or a game left: the answer is about a position gone.
    if (!m_Asked || OnTable() != m_Asked || m_AskedDraw != DrawNow()) {
        m_Asked.reset();
        return;
    }
    m_Judged = Judged{*m_Asked, m_AskedDraw, verdict};
    m_Asked.reset();
    if (!m_Rewinding && verdict == Solver::Verdict::Lost) ShowNotice();
}

void VerdictNotice::ShowNotice() {
    if (Play && !Screens::IsShown(Play->PlayGame)) return;
    if (Text) Text->text = MESSAGE;
    if (Notice) Notice->SetActive(true);
    if (Rewind) {
        const Compute* model = Compute::GetInstance();
        Rewind->interactable = model && !model->GetListUndo().empty();
    }
}

void VerdictNotice::Remember(const TablePosition& position, Solver::DrawCount draw, Solver::Verdict verdict) {
    m_Solved = Judged{position, draw, verdict};
}

std::optional<Solver::Verdict> VerdictNotice::VerdictHere(const std::optional<Judged>& judged) {
    if (!judged || judged->draw != DrawNow() || OnTable() != judged->position) return std::nullopt;
    return judged->verdict;
}

void VerdictNotice::OnRewindClick() {
    ButtonSound();
    if (Notice) Notice->SetActive(false);
    m_Rewinding = true;
    m_Undone = 0;
    // The player watches: no touch, button or key may change the game under the rewind.
    Config::IsClickCard = false;
}

void VerdictNotice::OnCloseClick() {
    ButtonSound();
    if (Notice) Notice->SetActive(false);
}

void VerdictNotice::Hide() {
    if (Notice) Notice->SetActive(false);
    // An answer still out is dropped when it comes in: its position is gone.
    m_Asked.reset();
    m_Queued = false;
    // The screen or deal that follows owns the card-touch gate.
    m_Rewinding = false;
}

void VerdictNotice::Update() {
    TakeAnswer();
    if (m_Rewinding) RewindStep();
}

void VerdictNotice::RewindStep() {
    // Leaving the play screen ends the rewind where it stands.
    if (Play && !Screens::IsShown(Play->PlayGame)) {
        Hide();
        return;
    }
    Table* table = Table::GetInstance();
    const Compute* model = Compute::GetInstance();
    // Each undo lands, and its position is judged, before the next undo starts.
    if (!table || !model || !table->IsSettled() || m_Worker.Pending()) return;
    if (m_Undone > 0) {
        const std::optional<Solver::Verdict> verdict = VerdictHere(m_Judged);
        if (!verdict) {
            Ask();  // the judgement went astray (the table could not be read): ask again
            if (!m_Asked) EndRewind();
            return;
        }
        if (*verdict != Solver::Verdict::Lost) {
            Platform::Log::Info("VerdictNotice: rewound {} steps to a position that can still be won", m_Undone);
            EndRewind();
            return;
        }
    }
    if (model->GetListUndo().empty()) {
        Platform::Log::Info("VerdictNotice: rewound {} steps to the deal itself", m_Undone);
        EndRewind();
        return;
    }
    table->HandleUndo();
    ++m_Undone;
    // The model is in the earlier position at once: the search runs while the cards fly back.
    Ask();
}

void VerdictNotice::EndRewind() {
    m_Rewinding = false;
    Config::IsClickCard = true;
}
