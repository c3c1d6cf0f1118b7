/*
 * Runs the home screen: shows or hides its panel and passes each button press on to the screen or
 * service behind it. Other screens are reached through the SceneManager instance, where the chosen
 * game mode is also stored for them. Showing home turns the shared card-click flag off and hiding
 * it turns the flag on, so both should go through ShowHome and HideHome rather than the panel
 * directly.
 */
#include "screens/HomeController.h"

#include "engine/Config.h"
#include "platform/Runtime.h"
#include "screens/AudioController.h"
#include "screens/MapController.h"
#include "screens/PanelView.h"
#include "screens/PlayGameController.h"
#include "screens/SceneManager.h"
#include "screens/SavedGameKeeper.h"
#include "screens/SettingController.h"
#include "screens/StatsController.h"

namespace {

// Stays silent when no audio controller exists.
void ButtonSound() {
    if (AudioController::instance) AudioController::instance->PlayButton(true);
}

}  // namespace

void HomeController::Awake() {
    instance = this;
    // A panel assigned beforehand is kept; otherwise the one on this object is used.
    if (!Alpha) Alpha = gameObject().GetComponent<Platform::Panel>();
}

// The store address is completed by the start-up sizing, which runs before any start handler.
void HomeController::Start() { RateURL = Config::URL_RATE; }

void HomeController::OnDestroy() {
    // Clears the pointer only if it is still ours, so a newer controller that has already
    // registered is not lost.
    if (instance == this) instance = nullptr;
}

void HomeController::ShowHome(bool isplay) {
    // Remembered until the Classis button is pressed, where it chooses between NewGame and
    // StartGame.
    isPlayGame = isplay;
    if (ContinueButton) {
        // Continue is offered only when a saved game exists and none is in progress. This is
        // worked out at each showing, so a change while home is open appears the next time.
        const bool saved = SavedGameKeeper::instance && SavedGameKeeper::instance->HasSavedGame();
        const bool playing = SceneManager::instance && SceneManager::instance->isPlayGame;
        ContinueButton->SetActive(saved && !playing);
    }
    Screens::ShowPanel(Alpha);
    Config::IsClickCard = false;
}

void HomeController::HideHome() {
    Screens::HidePanel(Alpha);
    Config::IsClickCard = true;
}

void HomeController::OnButtonArcadeClick() {
    ButtonSound();
    auto* root = SceneManager::instance;
    // The mode is set before the map opens, so it is already in place for whatever the map starts.
    if (root) root->m_GameMode = SceneManager::GameMode::Arcade;
    HideHome();
    if (root && root->MapController) root->MapController->ShowMap();
}

void HomeController::OnButtonClassisClick() {
    ButtonSound();
    auto* root = SceneManager::instance;
    // Set ahead of the deal below, which would otherwise begin under the mode left from before.
    if (root) root->m_GameMode = SceneManager::GameMode::Classis;
    HideHome();
    auto* play = root ? root->PlayGameController : nullptr;
    if (!play) return;
    play->ShowPlayGame();
    // Coming back from a game always deals a new one.
    if (isPlayGame)
        play->NewGame();
    else
        play->StartGame();
}

void HomeController::ButtonSettingClick() {
    ButtonSound();
    HideHome();
    auto* root = SceneManager::instance;
    if (root && root->SettingController) root->SettingController->ShowSetting(false);
}

void HomeController::OnButtonContinueClick() {
    ButtonSound();
    // Home is not hidden here; everything after the sound is left to the keeper.
    if (SavedGameKeeper::instance) SavedGameKeeper::instance->Continue();
}

void HomeController::OnButtonStatsClick() {
    ButtonSound();
    HideHome();
    auto* root = SceneManager::instance;
    if (root && root->StatsController) root->StatsController->ShowStats();
}

void HomeController::OnButtonRateUSClick() {
    ButtonSound();
    // Uses the copy taken in Start, so a later change to the configured address has no effect
    // here.
    Platform::Runtime::Get().app.OpenURL(RateURL);
}

// A desktop has no package manager to ask, which the phone's query also answers with false.
bool HomeController::CheckAppInstallation(const std::string&) const { return false; }

Platform::Routine HomeController::WaitNewGame() { co_await Platform::WaitSeconds{1}; }
