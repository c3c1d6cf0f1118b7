/*
 * Shows the result of a won game and answers its buttons. ShowPopup raises the panel, picks the
 * face by the root's game mode and shuts Config::IsClickCard; HidePopup switches both faces off
 * and opens it again. The button handlers first stop the win sound, then pass control to the Table
 * or to the PlayGameController held by SceneManager::instance.
 */
#include "screens/PopupController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Config.h"
#include "engine/GameData.h"
#include "platform/Runtime.h"
#include "screens/AudioController.h"
#include "screens/PanelView.h"
#include "screens/PlayGameController.h"
#include "screens/PopUpRateController.h"
#include "screens/SceneManager.h"
#include "table/Table.h"

namespace {

SceneManager* Root() { return SceneManager::instance; }

void SetActive(Platform::GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

// m:ss, as the best times and the player's time are written.
std::string Clock(int time) { return fmt::format("{}:{:02}s", time / 60, time % 60); }

void StopWinSoundAndClick() {
    if (!AudioController::instance) return;
    AudioController::instance->PlayWinGame(false);
    AudioController::instance->PlayButton(true);
}

}  // namespace

std::string PopupController::LevelText(int level) { return fmt::format("Level {}", level); }
std::string PopupController::TopText(int rank, int time) { return fmt::format("TOP {}   {}", rank, Clock(time)); }
std::string PopupController::YourTimeText(int time) { return "Your Time : " + Clock(time); }

void PopupController::Awake() { instance = this; }

void PopupController::PlaceNext(float x) {
    if (!Next) return;
    const Platform::Vec3 at = Next->LocalPosition();
    Next->SetLocalPosition({x, at.y, at.z});
}

// Another popup may have registered itself in Awake since, so only the current holder clears the
// pointer.
void PopupController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PopupController::ShowPopup(int time) {
    Screens::ShowPanel(Alpha, SHOWN_AT);
    SetActive(Panel, true);
    if (Root() && Root()->m_GameMode == SceneManager::GameMode::Classis)
        ShowPopUpModeClassis(time, Root()->GetTopScore());
    else
        ShowPopUpModeArcade(time);
    Config::IsClickCard = false;
}

void PopupController::ShowPopUpModeArcade(int time) {
    constexpr int T = GameData::TIMERATE;
    SetActive(Stars, true);
    if (Retry) Retry->gameObject().SetActive(true);
    PlaceNext(NextBesideRetryX);
    SetActive(Star[0], true);
    // Both limits are strict: a time of exactly 2 * T earns two stars and exactly 3 * T earns one.
    SetActive(Star[1], time < 3 * T);
    SetActive(Star[2], time < 2 * T);
    const SceneManager* root = Root();
    if (!root) return;
    // CurrentLevel counts from 0 and the label from 1, capped at the last level: with 5 maps of
    // 10, index 19 gives 20, and 49 and 50 both give 50.
    const int n = std::min(root->CurrentLevel + 1, root->MapNumber * root->LevelPerMap);
    if (Level) Level->text = LevelText(n);
    const bool rated = Platform::Runtime::Get().prefs.GetInt(PopUpRateController::KEY_IS_CLICK_RATE, 0) != 0;
    // Testing for a positive interval first keeps the modulo from dividing by zero. With an
    // interval of 20, levels 20 and 40 open the rating popup over this one until Rate has been
    // clicked.
    if (n >= 1 && root->NumberLevelShowPopUp > 0 && n % root->NumberLevelShowPopUp == 0 && !rated &&
        root->PopUpRateController)
        root->PopUpRateController->ShowPopUpRate();
}

void PopupController::ShowPopUpModeClassis(int time, const std::vector<int>& topscore) {
    if (Retry) Retry->gameObject().SetActive(false);
    PlaceNext(0);
    SetActive(TopScore, true);
    // An empty slot leaves its label untouched, so the row keeps the text it already had.
    for (size_t i = 0; i < Top.size() && i < topscore.size(); ++i)
        if (Top[i] && topscore[i] != SceneManager::EMPTY_TOP_SCORE) Top[i]->text = TopText(static_cast<int>(i) + 1, topscore[i]);
    if (YourScore) YourScore->text = YourTimeText(time);
    if (Root() && Root()->PlayGameController) Root()->PlayGameController->SaveGame();
}

void PopupController::HidePopup() {
    Screens::HidePanel(Alpha);
    SetActive(Panel, true);
    // A show switches on just one face, so both go off here; otherwise a change of mode would
    // leave the old face beside the new one.
    SetActive(Stars, false);
    SetActive(TopScore, false);
    for (auto* star : Star) SetActive(star, false);
    Config::IsClickCard = true;
}

void PopupController::OnButtonRetryClick() {
    StopWinSoundAndClick();
    HidePopup();
    if (Table* table = Table::GetInstance()) table->ShowAnimationWIn();
}

void PopupController::OnButtonNextClick() {
    StopWinSoundAndClick();
    // In arcade mode RunWin takes over, and this handler does not hide the popup itself.
    if (Root() && Root()->m_GameMode == SceneManager::GameMode::Arcade) {
        if (Root()->PlayGameController) Root()->PlayGameController->RunWin();
        return;
    }
    HidePopup();
    if (Table* table = Table::GetInstance()) {
        table->ShowAnimationWIn();
        table->EnablekAllCard();
    }
}

void PopupController::OnButtonReplayClick() {
    StopWinSoundAndClick();
    HidePopup();
    if (Root() && Root()->PlayGameController) Root()->PlayGameController->ReplayDeal();
}

// Null references read as false or as empty text, so the same keys are written whatever has been
// wired.
void PopupController::AddState(nlohmann::json& state) const {
    auto active = [](const Platform::GameObject* o) { return o && o->ActiveSelf(); };
    state["result"] = {{"stars", {active(Star[0]), active(Star[1]), active(Star[2])}},
                       {"starsGroup", active(Stars)},
                       {"topScore", active(TopScore)}};
    auto& texts = state["texts"];
    auto text = [](const Platform::UiText* t) { return t ? t->text : std::string(); };
    texts["result.level"] = text(Level);
    texts["result.yourtime"] = text(YourScore);
    texts["result.top1"] = text(Top[0]);
    texts["result.top2"] = text(Top[1]);
    texts["result.top3"] = text(Top[2]);
}
