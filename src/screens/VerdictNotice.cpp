#include "screens/VerdictNotice.h"

#include "engine/Compute.h"
#include "engine/Config.h"
#include "engine/GameData.h"
#include "platform/Log.h"
#include "screens/AudioController.h"
#include "screens/PanelView.h"
#include "screens/PlayGameController.h"
#include "solver/Solve.h"
#include "table/Table.h"

namespace {

void ButtonSound() {
    if (AudioController::instance) AudioController::instance->PlayButton(true);
}

}  // namespace

bool VerdictNotice::IsLost() const {
    const Compute* model = Compute::GetInstance();
    if (!model) return false;
    const Solver::Setup setup = Solver::FromModel(*model);
    if (!setup.position) {
        Platform::Log::Warn("VerdictNotice: the table cannot be solved: {}", setup.error);
        return false;
    }
    Solver::Budget budget;
    budget.seconds = budgetSeconds;
    const Solver::Result result =
        Solver::Solve(*setup.position, Solver::DrawOf(GameData::MODEDRAW), Solver::RuleSet::Game, budget);
    return result.verdict == Solver::Verdict::Lost;
}

void VerdictNotice::Check() {
    if (m_Rewinding || !IsLost()) return;
    if (Text) Text->text = MESSAGE;
    if (Notice) Notice->SetActive(true);
    if (Rewind) {
        const Compute* model = Compute::GetInstance();
        Rewind->interactable = model && !model->GetListUndo().empty();
    }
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
    // The screen or deal that follows owns the card-touch gate.
    m_Rewinding = false;
}

void VerdictNotice::Update() {
    if (!m_Rewinding) return;
    // Leaving the play screen ends the rewind where it stands.
    if (Play && !Screens::IsShown(Play->PlayGame)) {
        Hide();
        return;
    }
    Table* table = Table::GetInstance();
    const Compute* model = Compute::GetInstance();
    // Each undo lands before the next position is judged and the next undo starts.
    if (!table || !model || !table->IsSettled()) return;
    if (m_Undone > 0 && !IsLost()) {
        Platform::Log::Info("VerdictNotice: rewound {} steps to a position that can still be won", m_Undone);
        EndRewind();
        return;
    }
    if (model->GetListUndo().empty()) {
        Platform::Log::Info("VerdictNotice: rewound {} steps to the deal itself", m_Undone);
        EndRewind();
        return;
    }
    table->HandleUndo();
    ++m_Undone;
}

void VerdictNotice::EndRewind() {
    m_Rewinding = false;
    Config::IsClickCard = true;
}
