/*
 * Runs a timed bar and then opens the home screen and the banner; the tween drives each step after
 * ShowLoading, and its completion calls HideLoading.
 */
#include "screens/LoadingController.h"

#include "screens/HomeController.h"
#include "screens/PanelView.h"
#include "screens/SceneManager.h"
#include "tween/Tweener.h"

void LoadingController::ShowLoading() {
    Screens::ShowPanel(Loading);
    // On the bar's object, so that the tween goes with the bar.
    auto& target = LoadingBar ? LoadingBar->gameObject() : gameObject();
    Tweening::Tweener::Value(target, 0, 1, LOADING_SECONDS)
        .SetOnUpdate([this](float val) { UpdateLoading(val); })
        .SetOnComplete([this] { HideLoading(); });
}

void LoadingController::UpdateLoading(float val) {
    if (LoadingBar) LoadingBar->fillAmount = val;
}

void LoadingController::HideLoading() {
    Screens::HidePanel(Loading);
    auto* root = SceneManager::instance;
    if (!root) return;
    if (root->HomeController) root->HomeController->ShowHome(false);
    root->ShowBanner();
}
