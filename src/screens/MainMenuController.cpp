// STUB: to be implemented
#include "screens/MainMenuController.h"

void MainMenuController::ShowHome() {}
void MainMenuController::HideHome() {}
void MainMenuController::OnStartGameClick() {}
void MainMenuController::OnSettingClick() {}
