/*
 * Shows and hides the main menu panel and passes each click on to the home or settings screen,
 * found through SceneManager.
 */
#include "screens/MainMenuController.h"

#include "screens/HomeController.h"
#include "screens/PanelView.h"
#include "screens/SceneManager.h"
#include "screens/SettingController.h"

// Unlike the home screen, the main menu leaves the card-touch gate alone.
void MainMenuController::ShowHome() { Screens::ShowPanel(HomeMenu); }

void MainMenuController::HideHome() { Screens::HidePanel(HomeMenu); }

void MainMenuController::OnStartGameClick() {
    // The menu closes first, even when there is no root to open the next screen.
    HideHome();
    auto* root = SceneManager::instance;
    if (root && root->HomeController) root->HomeController->ShowHome(false);
}

void MainMenuController::OnSettingClick() {
    HideHome();
    auto* root = SceneManager::instance;
    if (root && root->SettingController) root->SettingController->ShowSetting(false);
}
