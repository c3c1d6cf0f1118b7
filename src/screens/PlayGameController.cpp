#include "screens/PlayGameController.h"

#include <algorithm>

#include <fmt/format.h>

#include "ads/AdsGameManager.h"
#include "engine/Compute.h"
#include "engine/Config.h"
#include "framework/DEBUG.h"
#include "framework/Utillib.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "screens/AudioController.h"
#include "screens/HomeController.h"
#include "screens/MapController.h"
#include "screens/PanelView.h"
#include "screens/PopupController.h"
#include "screens/SceneManager.h"
#include "screens/SettingController.h"
#include "screens/StatsController.h"
#include "screens/Tutorial.h"
#include "screens/VerdictNotice.h"
#include "screens/WinnableDeals.h"
#include "table/Table.h"
#include "tween/Tweener.h"

namespace {

constexpr float TIME_DEAL_DELAY = 0.6f;          // from a reset to the deal animation
constexpr float TIME_DELAY_SHOW_LOADING = 0.7f;  // the waiting overlay after an interstitial
constexpr float TIME_FIRST_TUTORIAL = 3.5f;     // from the first game's start to the first-run tutorial
constexpr int HINTS_PER_AD_CHECK = 5;

Table& TheTable() { return *Table::GetInstance(); }

void Sound(void (AudioController::*play)(bool), bool on = true) {
    if (AudioController::instance) (AudioController::instance->*play)(on);
}

BaseKestrel::AdsGameManager* AdsFacade() { return Singleton<BaseKestrel::AdsGameManager>::Instance; }

void RequestInterstitial(const BaseKestrel::CallBack& done = {}) {
    if (auto* ads = AdsFacade())
        ads->ShowInterstitial(done);
    else if (!done.Empty())
        done();
}

bool InterstitialReady() { return AdsFacade() && AdsFacade()->IsInterstitialReady(); }

SceneManager* Root() { return SceneManager::instance; }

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
    if (OnNewDeal) OnNewDeal();
    if (Root()) Root()->isPlayGame = true;
    TheTable().SetNextDeal(firstDeal);
    TheTable().InitTable();
    ShowDeal();
    DealAfterDelay();
    // As for every later deal: New game, Undo and Hint wait for the end of this one. A new game
    // accepted in the middle of the first deal gathered cards that the deal was still laying out.
    ActiveUI(false);
    SetTime(0);
    StartRoutine(BaseKestrel::Utillib::StartDelay(TIME_FIRST_TUTORIAL, [] {
        if (Root() && Root()->Tutorial) Root()->Tutorial->FirstShow();
    }));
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
    if (Stats) Stats->OnGameEnded();
    if (PopupController)
        PopupController->HidePopup();
    else
        Config::IsClickCard = true;  // as closing the popup would
    HideAutoPopUp();
    HideLosePopUp();
    if (Verdict) Verdict->Hide();
    Table& table = TheTable();
    if (table.isShowAnimation) table.StopAnimation();
    ShowAutoWinButton(false);
    table.ResetTable();
    ShowDeal();
    DealAfterDelay();
    ActiveUI(false);
    SetTime(0);
    SetMoveCount(0);
    if (OnNewDeal) OnNewDeal();
}

void PlayGameController::ContinueGame(int moves, int time, bool clockRunning, bool canFinish) {
    isPlayGame = true;
    if (Root()) Root()->isPlayGame = true;
    if (AutoWinPopUp) AutoWinPopUp->SetActive(false);
    HideLosePopUp();
    if (Verdict) Verdict->Hide();
    ShowAutoWinButton(canFinish);
    SetMoveCount(moves);
    SetTime(time);
    ActiveUI(true);
    StopTimeCount();
    // The clock goes on from where it stood: its next second is a whole second away.
    if (clockRunning) m_Clock = InvokeRepeating([this] { AddTime(); }, 1, 1);
}

void PlayGameController::ShowPlayGame() {
    // Only the play screen's bars and buttons catch touches: the table shows between them.
    Screens::ShowPanel(PlayGame);
    if (PopupController) PopupController->HidePopup();
}

void PlayGameController::HidePlayGame() {
    Screens::HidePanel(PlayGame);
    if (Stats) Stats->OnGameLeft();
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
    // A game counts as played from its first move.
    if (Stats && m_MoveCount == 0 && count == 1 && Root()) {
        const auto mode = Root()->m_GameMode == SceneManager::GameMode::Classis ? GameStatistics::Classic
                                                                                 : GameStatistics::Arcade;
        Stats->OnFirstMove(mode, GameData::MODEDRAW == GameData::eModeDraw::OneCard);
    }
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
    // The table shows a hint only when its cards lie still; so is the verdict given.
    const bool settled = TheTable().IsSettled();
    TheTable().ShowHint();
    // The lose popup already says it all.
    if (settled && Verdict && WinnableDeals::IsOn() && !(LosePopUp && LosePopUp->ActiveSelf())) Verdict->Check();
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
    // Drawn from the game's random service, so that a seeded run replays the same requests.
    if (Platform::RandomRange(0, 2) == 0) {
        RequestInterstitial();
        BaseKestrel::DEBUG::Log(gameObject().Name() + " AdsGameManager : OnButtonBackClick");
    }
    Sound(&AudioController::PlayButton);
    HidePlayGame();
    if (Root() && Root()->HomeController) Root()->HomeController->ShowHome(true);
}

void PlayGameController::OnSettingClick() {
    if (!Config::IsClickCard) return;
    Sound(&AudioController::PlayButton);
    HidePlayGame();
    if (Root() && Root()->SettingController) Root()->SettingController->ShowSetting(true);
}

void PlayGameController::TutorialButton() {
    if (Root() && Root()->Tutorial) Root()->Tutorial->Show();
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
    if (OnGameWon) OnGameWon();
    Sound(&AudioController::PlayWinGame);
    if (Stats) Stats->OnWin(m_Time);
    if (PopupController) PopupController->ShowPopup(m_Time);
    ActiveUI(false);
}

PlayGameController::Result PlayGameController::ArcadeResult(int time) {
    constexpr int T = GameData::TIMERATE;
    // A slow win still counts as won: the one-star formula would reach 0 (read as never won) and then go
    // negative, which the progress string cannot hold.
    if (time < 2 * T) return {3, (3 * T - time) * 100};
    if (time < 3 * T) return {2, (5 * T - time) * 50};
    return {1, std::max(1, 20 * T - time)};
}

void PlayGameController::SaveGame() {
    SceneManager* root = Root();
    if (!root) return;
    if (root->m_GameMode == SceneManager::GameMode::Classis) {
        root->SaveTopScore(m_Time);
        return;
    }
    if (!root->CurrentMapData) {
        Platform::Log::Error("PlayGameController: an arcade win with no level being played is not stored");
        return;
    }
    const Result result = ArcadeResult(m_Time);
    root->CurrentMapData->Star = result.star;
    root->CurrentMapData->Score = result.score;
    root->SavePoint();
}

void PlayGameController::RunWin() {
    SaveGame();
    if (Root() && Root()->MapController) Root()->MapController->NextLevel();
    if (PopupController) PopupController->HidePopup();
    Table& table = TheTable();
    table.ShowAnimationWIn();
    table.EnablekAllCard();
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

void PlayGameController::ReplayDeal() {
    Table& table = TheTable();
    table.SetNextDeal(table.DealNumber());
    ContinueNewGame();
}

void PlayGameController::RunLoseReplay() {
    Sound(&AudioController::PlayLoseGame, false);
    Sound(&AudioController::PlayButton);
    if (LosePopUp) LosePopUp->SetActive(false);
    TheTable().EnablekAllCard();
    ReplayDeal();
}

std::string PlayGameController::DealLabel(uint32_t number) { return fmt::format("Deal #{}", number); }

void PlayGameController::ShowDeal() {
    // A deal still being chosen may yet give way to another: its number shows once it is dealt.
    if (DealText) DealText->text = TheTable().DealPending() ? "" : DealLabel(TheTable().DealNumber());
}

// The deal starts after a pause, as a delayed call bound to the table, so that it never fires into a
// table that is gone. A winnable deal is chosen during the pause; the deal takes the chosen one.
void PlayGameController::DealAfterDelay() {
    Table& table = TheTable();
    Tweening::Tweener::DelayedCall(table.gameObject(), TIME_DEAL_DELAY, [this, &table] {
        table.CHIABAI();
        ShowDeal();
    });
}

void PlayGameController::HideLosePopUp() {
    if (LosePopUp) LosePopUp->SetActive(false);
}

// ---------------------------------------------------------------- state

void PlayGameController::AddState(nlohmann::json& state) const {
    const Table* table = Table::GetInstance();
    if (!table) return;
    state["game"] = {{"moves", m_MoveCount},
                     {"clock", m_Time},
                     {"gate", Config::IsClickCard},
                     {"drawMode", GameData::MODEDRAW == GameData::eModeDraw::OneCard ? "one" : "three"},
                     {"dealing", table->ChiaBai},
                     {"celebrating", table->isShowAnimation},
                     {"auto", isAuto},
                     {"tweens", Tweening::Tweener::Count()}};
    auto& texts = state["texts"];
    if (MoveText) texts["move"] = MoveText->text;
    if (TimeText) texts["time"] = TimeText->text;
    if (UndoText) texts["undo"] = UndoText->text;
    if (DealText) texts["deal"] = DealText->text;
    state["game"]["deal"] = table->DealNumber();
}
