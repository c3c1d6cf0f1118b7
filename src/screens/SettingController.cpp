/*
 * Shows the settings panel and turns its buttons into changes of draw mode, sound and kind of
 * deal. The choices are kept elsewhere: draw mode and card back by SceneManager, sound by
 * SoundManager, winnable deals by WinnableDeals. The Check methods read them back and set the
 * pictures, so a click handler first makes its change and then calls the matching check.
 * IsPlayGame, set on opening, decides which screen follows.
 */
#include "screens/SettingController.h"

#include "ads/AdsGameManager.h"
#include "engine/Config.h"
#include "engine/GameData.h"
#include "framework/DEBUG.h"
#include "screens/AudioController.h"
#include "screens/CardPackController.h"
#include "screens/HomeController.h"
#include "screens/PanelView.h"
#include "screens/PlayGameController.h"
#include "screens/SceneManager.h"
#include "screens/SoundManager.h"
#include "screens/WinnableDeals.h"

namespace {

void ButtonSound() {
    if (AudioController::instance) AudioController::instance->PlayButton(true);
}

SceneManager* Root() { return SceneManager::instance; }

// Images are optional: one that was not set is skipped.
void Show(Platform::UiImage* image, const Platform::ImagePtr& picture) {
    if (image) image->sprite = picture;
}

}  // namespace

void SettingController::Start() { CheckSound(); }

void SettingController::ShowSetting(bool isPlayGame) {
    IsPlayGame = isPlayGame;
    Screens::ShowPanel(Setting);
    CheckCardBack();
    CheckSound();
    CheckUiMode();
    CheckWinnable();
    // Stays false while the panel is up and is set to true by HideSetting, so each way out of this
    // screen has to go through that method.
    Config::IsClickCard = false;
}

void SettingController::HideSetting() {
    Screens::HidePanel(Setting);
    Config::IsClickCard = true;
}

// Copies the stored mode into GameData::MODEDRAW and writes no preference. With no root it settles
// on three cards, so SceneManager::instance must be set first.
void SettingController::InitMode() {
    const bool one = Root() && Root()->IsModeOneDraw();
    GameData::MODEDRAW = one ? GameData::eModeDraw::OneCard : GameData::eModeDraw::ThreeCard;
}

void SettingController::SettingMode(bool isOneMode) {
    ButtonSound();
    if (Root()) Root()->SettingMode(isOneMode);
    CheckUiMode();
}

void SettingController::OnSoundClick() {
    ButtonSound();
    if (SoundManager::instance) SoundManager::instance->OnOffSound();
    CheckSound();
}

void SettingController::OnSettingSound() {
    if (SoundManager::instance) SoundManager::instance->OnOffSound();
}

// From the next deal on: the game in progress stays as it is.
void SettingController::OnWinnableClick() {
    ButtonSound();
    WinnableDeals::Set(!WinnableDeals::IsOn());
    CheckWinnable();
}

void SettingController::OnCardPacksClick() {
    ButtonSound();
    HideSetting();
    // Hands IsPlayGame on, so that the picker knows where the settings were opened from.
    if (Root() && Root()->CardPackController) Root()->CardPackController->ShowCardPack(IsPlayGame);
}

void SettingController::OnBackClick() {
    ButtonSound();
    BaseKestrel::DEBUG::Log(gameObject().Name() + " AdsGameManager OnBackClick");
    // Run by the ad facade, or at once when there is none. The panel stays up until then, and
    // IsPlayGame is read when the lambda runs, not at the press.
    auto leave = [this] {
        HideSetting();
        if (IsPlayGame) {
            if (Root() && Root()->PlayGameController) Root()->PlayGameController->ShowPlayGame();
        } else if (Root() && Root()->HomeController) {
            Root()->HomeController->ShowHome(false);
        }
    };
    if (auto* ads = Singleton<BaseKestrel::AdsGameManager>::Instance)
        ads->ShowInterstitial(leave);
    else
        leave();
}

// Sets the mute state as well as the picture, so the call in Start makes the current choice take
// effect before the panel is first opened. Without a SoundManager the sound counts as on.
void SettingController::CheckSound() {
    const bool on = !SoundManager::instance || SoundManager::instance->IsOnAudio();
    Show(SoundBtn, on ? SoundOn : SoundOff);
    if (AudioController::instance) AudioController::instance->Mute(!on);
}

void SettingController::CheckCardBack() {
    if (!Root()) return;
    const int i = Root()->GetCardBack();
    // An index outside the list leaves the picture as it is.
    if (i >= 0 && i < static_cast<int>(CardBack.size())) Show(CardBackImg, CardBack[i]);
}

void SettingController::CheckUiMode() {
    const bool one = Root() && Root()->IsModeOneDraw();
    Show(OneDraw, one ? Checked : Uncheck);
    Show(ThreeDraw, one ? Uncheck : Checked);
}

// Reads the choice back from WinnableDeals, so the mark shows what is really set there.
void SettingController::CheckWinnable() { Show(WinnableMark, WinnableDeals::IsOn() ? Checked : Uncheck); }
