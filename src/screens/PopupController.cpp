// STUB: to be implemented
#include "screens/PopupController.h"

void PopupController::Awake() {}
void PopupController::OnDestroy() {}
void PopupController::ShowPopup(int) {}
void PopupController::ShowPopUpModeArcade(int) {}
void PopupController::ShowPopUpModeClassis(int, const std::vector<int>&) {}
void PopupController::HidePopup() {}
void PopupController::OnButtonRetryClick() {}
void PopupController::OnButtonNextClick() {}
void PopupController::AddState(nlohmann::json&) const {}
