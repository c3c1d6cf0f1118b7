// STUB: to be implemented
#include "screens/HomeController.h"

void HomeController::Awake() {}
void HomeController::Start() {}
void HomeController::OnDestroy() {}
void HomeController::ShowHome(bool) {}
void HomeController::HideHome() {}
void HomeController::OnButtonArcadeClick() {}
void HomeController::OnButtonClassisClick() {}
void HomeController::ButtonSettingClick() {}
void HomeController::OnButtonRateUSClick() {}
bool HomeController::CheckAppInstallation(const std::string&) const { return false; }
Platform::Routine HomeController::WaitNewGame() { co_return; }
