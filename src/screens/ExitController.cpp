// STUB: to be implemented
#include "screens/ExitController.h"

void ExitController::Awake() {}
void ExitController::Update() {}
void ExitController::ShowExit() {}
void ExitController::HideExit() {}
void ExitController::ButtonNo() {}
void ExitController::ButtonYes() {}
bool ExitController::OwnsBackKey() const { return false; }
