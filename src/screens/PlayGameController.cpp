#include "screens/PlayGameController.h"

#include <fmt/format.h>

#include "ads/AdsGameManager.h"
#include "engine/Compute.h"
#include "engine/Config.h"
#include "framework/DEBUG.h"
#include "framework/Utillib.h"
#include "platform/Runtime.h"
#include "screens/AudioController.h"
#include "table/Table.h"
#include "tween/Tweener.h"

namespace {

constexpr float TIME_DEAL_DELAY = 0.6f;          // from a reset to the deal animation
constexpr float TIME_DELAY_SHOW_LOADING = 0.7f;  // the waiting overlay after an interstitial
constexpr int HINTS_PER_AD_CHECK = 5;
constexpr float WIN_PAUSE_SECONDS = 1.5f;      // longer than the automatic finish's flights

Table& TheTable() { return *Table::GetInstance(); }

void Sound(void (AudioController::*play)(bool), bool on = true) {
    if (AudioController::instance) (AudioController::instance->*play)(on);
}

BaseKestrel::AdsGameManager* Ads() { return Singleton<BaseKestrel::AdsGameManager>::Instance; }

void RequestInterstitial(const BaseKestrel::CallBack& done = {}) {
    if (auto* ads = Ads())
        ads->ShowInterstitial(done);
    else if (!done.Empty())
        done();
}

bool InterstitialReady() { return Ads() && Ads()->IsInterstitialReady(); }

}  // namespace

std::string PlayGameController::MoveLabel(int move) { return fmt::format("{} : {}", "Move", move); }

std::string PlayGameController::TimeLabel(int time) {
    return fmt::format("{} {:02}:{:02}", "Time", time / 60, time % 60);
}

void PlayGameController::Awake() {
    instance = this;
    if (loadingForAd) loadingForAd->SetActive(false);
    if (auto* model = Compute::GetInstance()) model->SetPlayLink(this);
}

void PlayGameController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PlayGameController::Update() {
    if (!devKeys) return;
    const auto& input = Platform::Runtime::Get().input;
    if (input.KeyDown("space")) ShowWin();
    if (input.KeyDown("c")) ShowLose();
}

// ---------------------------------------------------------------- games

void PlayGameController::StartGame() {
    if (isPlayGame) {
        NewGame();
        return;
    }
    BaseKestrel::DEBUG::Log("PlayGameController", "StartGame");
    RequestInterstitial();
    isPlayGame = true;
    TheTable().InitTable();
    Tweening::Tweener::DelayedCall(TIME_DEAL_DELAY, [] { TheTable().CHIABAI(); });
    // As for every later deal: New game, Undo and Hint wait for the end of this one. A new game
    // accepted in the middle of the first deal gathered cards that the deal was still laying out.
    ActiveUI(false);
    SetTime(0);
}

void PlayGameController::NewGame() {
    BaseKestrel::DEBUG::Log(fmt::format("NewGame Config.IsClickCard = {}", Config::IsClickCard ? "True" : "False"));
    if (!Config::IsClickCard) return;
    Sound(&AudioController::PlayButton);
    if (!InterstitialReady()) {
        ContinueNewGame();
        return;
    }
    RequestInterstitial([this] {
        ShowLoadingForAd(true);
        StartRoutine(BaseKestrel::Utillib::StartDelay(TIME_DELAY_SHOW_LOADING, [this] {
            ShowLoadingForAd(false);
            ContinueNewGame();
        }));
    });
}

void PlayGameController::ContinueNewGame() {
    Config::IsClickCard = true;  // as closing the result popup does
    HideAutoPopUp();
    HideLosePopUp();
    Table& table = TheTable();
    if (table.isShowAnimation) table.StopAnimation();
    ShowAutoWinButton(false);
    table.ResetTable();
    Tweening::Tweener::DelayedCall(TIME_DEAL_DELAY, [] { TheTable().CHIABAI(); });
    ActiveUI(false);
    SetTime(0);
    SetMoveCount(0);
}

void PlayGameController::ShowPlayGame() {
    if (!PlayGame) return;
    PlayGame->alpha = 1;
    PlayGame->catchTouches = true;  // only its bars and buttons catch: the table shows between them
    PlayGame->gameObject().SetLocalPosition({0, 0, 0});
}

void PlayGameController::HidePlayGame() {
    if (!PlayGame) return;
    PlayGame->alpha = 0;
    PlayGame->catchTouches = false;
    PlayGame->gameObject().SetLocalPosition({10000, 10000, 0});
}

// ---------------------------------------------------------------- clock and counter

void PlayGameController::StartTimeCount() {
    // One clock only: a second start must not make it run twice as fast.
    StopTimeCount();
    m_Clock = InvokeRepeating([this] { AddTime(); }, 0, 1);
}

void PlayGameController::StopTimeCount() {
    if (m_Clock) StopRoutine(m_Clock);
    m_Clock = 0;
}

void PlayGameController::AddTime() { SetTime(m_Time + 1); }

void PlayGameController::SetMoveCount(int count) {
    m_MoveCount = count;
    ShowMove(count);
}

void PlayGameController::SetTime(int time) {
    m_Time = time;
    ShowTime(time);
}

void PlayGameController::ShowMove(int move) {
    if (MoveText) MoveText->text = MoveLabel(move);
}

void PlayGameController::ShowTime(int time) {
    if (TimeText) TimeText->text = TimeLabel(time);
}

// ---------------------------------------------------------------- buttons

void PlayGameController::SetPressable(Platform::UiButton* button, bool pressable) {
    if (button) button->interactable = pressable;
}

void PlayGameController::ActiveUI(bool isPlay) {
    if (!isPlay) StopTimeCount();
    SetPressable(m_NewGame, isPlay);
    SetPressable(m_Undo, isPlay);
    SetPressable(m_Hint, isPlay);
}

void PlayGameController::ActiveHintButton(bool isShow) {
    SetPressable(m_Hint, isShow);
    SetPressable(m_Undo, isShow);
}

void PlayGameController::ActiveNewGameButton(bool isActive) { SetPressable(m_NewGame, isActive); }

void PlayGameController::Hint() {
    if (!Config::IsClickCard) return;
    Sound(&AudioController::PlayButton);
    TheTable().ShowHint();
    if (++countHint < HINTS_PER_AD_CHECK) return;
    countHint = 0;
    if (!InterstitialReady()) return;
    RequestInterstitial([this] {
        ShowLoadingForAd(true);
        StartRoutine(BaseKestrel::Utillib::StartDelay(TIME_DELAY_SHOW_LOADING, [this] { ShowLoadingForAd(false); }));
    });
}

void PlayGameController::Undo() {
    if (!Config::IsClickCard) return;
    Sound(&AudioController::PlayButton);
    if (isAuto)
        RunAutoWin();
    else
        TheTable().HandleUndo();
}

void PlayGameController::OnButtonBackClick() {
    // The home screen is not part of this scene yet: Back only answers with its sound.
    Sound(&AudioController::PlayButton);
}

void PlayGameController::OnSettingClick() {
    if (!Config::IsClickCard) return;
    // Settings are not part of this scene yet.
    Sound(&AudioController::PlayButton);
}

void PlayGameController::TutorialButton() {
    // The tutorial is not part of this scene yet.
    Sound(&AudioController::PlayButton);
}

void PlayGameController::ShowLoadingForAd(bool show) {
    if (loadingForAd) loadingForAd->SetActive(show);
}

// ---------------------------------------------------------------- the end of a game

void PlayGameController::ShowAutoWin() {
    Sound(&AudioController::PlayAutoWin);
    if (AutoWinPopUp) AutoWinPopUp->SetActive(true);
    ActiveUI(false);
}

void PlayGameController::RunAutoWin() {
    Sound(&AudioController::PlayButton);
    if (AutoWinPopUp) AutoWinPopUp->SetActive(false);
    TheTable().RunAutoWin();
    ShowWin();
}

void PlayGameController::HideAutoPopUp() {
    Sound(&AudioController::PlayButton);
    if (AutoWinPopUp) AutoWinPopUp->SetActive(false);
    ShowAutoWinButton(true);
    ActiveUI(true);
}

void PlayGameController::ShowAutoWinButton(bool isShow) {
    isAuto = isShow;
    if (UndoText) UndoText->text = isShow ? "Auto" : "Undo";
}

void PlayGameController::ShowWin() {
    StopTimeCount();
    Sound(&AudioController::PlayWinGame);
    ActiveUI(false);
    // There is no result popup in this scene yet: after a pause in which the last cards land and the
    // win sound plays, the win goes into the celebration, as the popup's Next does in the classic game.
    // A new deal cancels the pause with every other tween.
    Tweening::Tweener::DelayedCall(WIN_PAUSE_SECONDS, [] {
        Table& table = TheTable();
        table.ShowAnimationWIn();
        table.EnablekAllCard();
    });
}

void PlayGameController::ShowLose() {
    if (LosePopUp) LosePopUp->SetActive(true);
    ActiveHintButton(false);
    ActiveUI(false);
    Sound(&AudioController::PlayLoseGame);
}

void PlayGameController::RunLose() {
    Sound(&AudioController::PlayLoseGame, false);
    Sound(&AudioController::PlayButton);
    if (LosePopUp) LosePopUp->SetActive(false);
    TheTable().EnablekAllCard();
    NewGame();
}

void PlayGameController::HideLosePopUp() {
    if (LosePopUp) LosePopUp->SetActive(false);
}
