/*
 * Runs the application's flow between screens and keeps the player's progress in the preference
 * store. Awake writes missing defaults, reads the arcade maps and sets the draw mode; Start then
 * shows the loading screen and hides the others. From there Update sends the back key to the
 * screen that is showing. Progress lives in AllMapData and is written back whole by SaveData,
 * while draw mode, card back and best times have keys of their own. The controllers are plain
 * pointers that may be null, so they are tested before use.
 */
#include "screens/SceneManager.h"

#include "ads/AdsGameManager.h"
#include "engine/GameData.h"
#include "framework/DEBUG.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UiElement.h"
#include "screens/CardPackController.h"
#include "screens/ExitController.h"
#include "screens/HomeController.h"
#include "screens/LoadingController.h"
#include "screens/MapController.h"
#include "screens/PanelView.h"
#include "screens/PlayGameController.h"
#include "screens/PopUpRateController.h"
#include "screens/SettingController.h"
#include "screens/StatsController.h"
#include "screens/Tutorial.h"
#include "screens/UserProgress.h"
#include "table/Table.h"

namespace {

using Screens::IsShown;

Platform::Prefs& Store() { return Platform::Runtime::Get().prefs; }

// Places count from 0 in the code and from 1 in the store: place 0 is under TOP_SCORE1 and place 2
// under TOP_SCORE3.
std::string TopScoreKey(int i) { return SceneManager::TOP_SCORE + std::to_string(i + 1); }

// Asked for at each use and may be null; callers then go on without an ad.
BaseKestrel::AdsGameManager* AdsFacade() { return Singleton<BaseKestrel::AdsGameManager>::Instance; }

}  // namespace

// The names are part of the template paths, as in "Prefabs/PlayGame", and name the objects made
// from them, so a changed spelling breaks the lookup in Prefabs.
const char* ToString(SceneManager::ObjectManager name) {
    switch (name) {
        case SceneManager::ObjectManager::MainMenu: return "MainMenu";
        case SceneManager::ObjectManager::Message: return "Message";
        case SceneManager::ObjectManager::PlayGame: return "PlayGame";
        case SceneManager::ObjectManager::Option: return "Option";
    }
    return "";
}

const char* ToString(SceneManager::GameMode mode) {
    return mode == SceneManager::GameMode::Arcade ? "Arcade" : "Classis";
}

// Has to run before Awake to have its full effect, since Awake creates the first progress from
// MapNumber and LevelPerMap.
void SceneManager::Configure(const Screens::GameSettings& settings) {
    MapNumber = settings.MapNumber;
    LevelPerMap = settings.LevelPerMap;
    NumberLevelShowPopUp = settings.NumberLevelShowPopUp;
}

// ---------------------------------------------------------------- start-up

void SceneManager::Awake() {
    instance = this;
    ReportMissingWires();
    auto& store = Store();
    // 1 stands for drawing one card and 3 for three. The default is written out because a missing
    // key reads as 0, which IsModeOneDraw takes as three cards.
    if (!store.HasKey(GAME_MODE)) store.SetInt(GAME_MODE, 1);
    if (!store.HasKey(CARD_BACK)) store.SetInt(CARD_BACK, 0);
    if (!store.HasKey(USER_DATA)) CreateNewDataUser();
    // On a first run this fills the three places with EMPTY_TOP_SCORE. Later it changes nothing,
    // since SaveTopScore puts no time above that value into the table.
    SaveTopScore(EMPTY_TOP_SCORE);
    LoadUserData();
    // Comes after `instance` and GAME_MODE are set, because InitMode reads the preference through
    // SceneManager::instance.
    if (SettingController) SettingController->InitMode();
}

// A missing controller is logged and not fatal. MainMenuController, MapBoxController and
// StatsController are not in the list, so their absence goes unreported.
void SceneManager::ReportMissingWires() const {
    const std::pair<const char*, const void*> wires[] = {
        {"HomeController", HomeController},       {"SettingController", SettingController},
        {"CardPackController", CardPackController}, {"LoadingController", LoadingController},
        {"PlayGameController", PlayGameController}, {"MapController", MapController},
        {"PopupController", PopupController},     {"PopUpRateController", PopUpRateController},
        {"ExitController", ExitController},       {"Tutorial", Tutorial},
        {"loadingForAd", loadingForAd},
    };
    for (const auto& [name, wire] : wires)
        if (!wire) Platform::Log::Error("SceneManager: {} is not set in the scene; its part of the flow is skipped", name);
}

// Leaves the loading screen as the one panel up. HideSetting does more than hide: it also sets
// Config::IsClickCard to true.
void SceneManager::Start() {
    if (LoadingController) LoadingController->ShowLoading();
    if (HomeController) HomeController->HideHome();
    if (SettingController) SettingController->HideSetting();
    if (CardPackController) CardPackController->HideCardPack();
    if (PlayGameController) PlayGameController->HidePlayGame();
    if (MapController) MapController->HideMap();
    if (PopUpRateController) PopUpRateController->HidePopUpRate();
    if (StatsController) StatsController->HideStats();
}

void SceneManager::OnDestroy() {
    // Cleared only if it still points here, so the end of an old root does not unregister a newer
    // one.
    if (instance == this) instance = nullptr;
}

void SceneManager::Update() {
    const auto& input = Platform::Runtime::Get().input;
    if (input.BackPressed()) OnButtonBackNativeClick();
    if (devKeys && input.KeyDown("c") && PlayGameController) PlayGameController->ShowLose();
}

// ---------------------------------------------------------------- the back action

void SceneManager::OnButtonBackNativeClick() {
    // The tutorial and the exit dialog close themselves on the back key; the same press must not
    // also act on the screen beneath, whichever of the handlers ran first.
    if (Tutorial && Tutorial->OwnsBackKey()) return;
    if (ExitController && ExitController->OwnsBackKey()) return;
    // From here on the first screen found showing handles the press and returns, so the order of
    // the tests is the order of precedence.
    if (HomeController && IsShown(HomeController->Alpha)) {
        // The lambda copies the exit pointer instead of holding `this`, so it does not touch the
        // root when the ad facade runs it.
        auto* exit = ExitController;
        auto showExit = [exit] {
            if (exit) exit->ShowExit();
        };
        if (AdsFacade())
            AdsFacade()->ShowInterstitial(showExit);
        else
            showExit();
        BaseKestrel::DEBUG::Log(gameObject().Name() + " AdsGameManager : OnButtonBackNativeClick");
        return;
    }
    if (MapController && IsShown(MapController->Map)) {
        MapController->HideMap();
        // Home gets back the flag it already had, so a visit to the map does not change what home
        // was told about a game in progress.
        if (HomeController) HomeController->ShowHome(HomeController->isPlayGame);
        return;
    }
    if (CardPackController && IsShown(CardPackController->CardBackController)) {
        CardPackController->HideCardPack();
        // Passes the settings screen its own IsPlayGame, so the next back press still returns to
        // the screen from which the settings were opened.
        if (SettingController) SettingController->ShowSetting(SettingController->IsPlayGame);
        return;
    }
    if (StatsController && IsShown(StatsController->Stats)) {
        StatsController->HideStats();
        if (HomeController) HomeController->ShowHome(HomeController->isPlayGame);
        return;
    }
    // Home, map, card backs, statistics and settings are all ruled out here, so the press is taken
    // as leaving the play screen. Home is told true, unlike in the branches above, which pass on
    // its present flag.
    if (!SettingController || !IsShown(SettingController->Setting)) {
        if (PlayGameController) PlayGameController->HidePlayGame();
        if (HomeController) HomeController->ShowHome(true);
        return;
    }
    BaseKestrel::DEBUG::Log(HomeController && HomeController->isPlayGame ? "True" : "False");
    SettingController->HideSetting();
    // The flag set by ShowSetting decides the way out: the play screen if the settings were opened
    // from there, otherwise home.
    if (SettingController->IsPlayGame) {
        if (PlayGameController) PlayGameController->ShowPlayGame();
    } else if (HomeController) {
        HomeController->ShowHome(HomeController->isPlayGame);
    }
}

void SceneManager::ShowBanner() {
    if (AdsFacade()) AdsFacade()->ShowBanner();
}

// ---------------------------------------------------------------- saved progress

bool SceneManager::IsModeOneDraw() const { return Store().GetInt(GAME_MODE, 0) == 1; }

// Compares with the stored preference and acts only on a change, writing the preference and
// GameData::MODEDRAW together. Choosing the mode already stored writes neither.
void SceneManager::SettingMode(bool isOneMode) {
    const bool oneNow = IsModeOneDraw();
    if (isOneMode && !oneNow) {
        Store().SetInt(GAME_MODE, 1);
        GameData::MODEDRAW = GameData::eModeDraw::OneCard;
    } else if (!isOneMode && oneNow) {
        Store().SetInt(GAME_MODE, 3);
        GameData::MODEDRAW = GameData::eModeDraw::ThreeCard;
    }
}

void SceneManager::SetCardBack(int cardBack) {
    // HasKey is asked as well because a missing key reads as 0: without it, choosing back 0 for
    // the first time would not be written.
    if (!Store().HasKey(CARD_BACK) || Store().GetInt(CARD_BACK, 0) != cardBack) Store().SetInt(CARD_BACK, cardBack);
}

int SceneManager::GetCardBack() const { return Store().GetInt(CARD_BACK, 0); }

void SceneManager::CreateNewDataUser() { Store().SetString(USER_DATA, UserProgress::Fresh(MapNumber, LevelPerMap)); }

void SceneManager::LoadUserData() {
    const std::string text = Store().GetString(USER_DATA, "");
    // Parse gives no value for text it cannot read, and only then is the progress replaced.
    if (auto maps = UserProgress::Parse(text)) {
        AllMapData = std::move(*maps);
        return;
    }
    // The arcade progress is replaced, but its text stays in the log so that it can be mended by hand.
    Platform::Log::Error("SceneManager: the stored arcade progress cannot be read and is replaced by a fresh one; "
                         "it was: {}",
                         text);
    CreateNewDataUser();
    // The fresh progress is read back through the same parser, so memory and store hold the same
    // thing. Should that fail too, the table is empty and lookups by map find nothing.
    AllMapData = UserProgress::Parse(Store().GetString(USER_DATA, "")).value_or(AllMapDataTable{});
}

void SceneManager::SaveData() { Store().SetString(USER_DATA, UserProgress::Write(AllMapData)); }

void SceneManager::ClearData() { Store().DeleteKey(USER_DATA); }

// Moves on to the next level, puts the played record back into its map, unlocks the record after
// it and saves. CurrentMap is not changed. If CurrentMap is not in the table, CurrentLevel has
// still gone up but nothing is written.
void SceneManager::SavePoint() {
    ++CurrentLevel;
    const auto map = AllMapData.find(CurrentMap);
    if (map == AllMapData.end()) return;
    auto& list = map->second;
    if (CurrentMapData) {
        for (size_t i = 0; i < list.size(); ++i) {
            // Matched by level and not by pointer, so the record's new values reach the table, and
            // with it SaveData, even if the table holds a different object for that level.
            if (list[i]->Level != CurrentMapData->Level) continue;
            list[i] = CurrentMapData;
            // In a map of 10 records, finishing index 3 unlocks index 4, while finishing index 9
            // unlocks the first record of the next map.
            if (i + 1 < list.size()) {
                list[i + 1]->IsLock = false;
            } else if (CurrentMap <= MapNumber - 1) {
                const auto next = AllMapData.find(CurrentMap + 1);
                // The last map has no successor, and a map may be empty; in both cases nothing is
                // unlocked.
                if (next != AllMapData.end() && !next->second.empty()) next->second.front()->IsLock = false;
            }
            break;
        }
    }
    SaveData();
    // CurrentLevel was raised above, so finishing index 7 stores 8. The value goes up but not
    // down, so replaying an early level does not lower it.
    if (CurrentLevel > Store().GetInt(LEVEL_MAX, 0)) Store().SetInt(LEVEL_MAX, CurrentLevel);
}

// Keeps the NumberTopScore shortest times in ascending order. While the first key is missing, a
// call fills the table with EMPTY_TOP_SCORE and does not record `time`, which is why Awake makes
// such a call before any game is played.
void SceneManager::SaveTopScore(int time) {
    auto& store = Store();
    if (!store.HasKey(TopScoreKey(0))) {
        for (int i = 0; i < NumberTopScore; ++i) store.SetInt(TopScoreKey(i), EMPTY_TOP_SCORE);
        return;
    }
    std::vector<int> top = GetTopScore();
    for (int i = 0; i < NumberTopScore; ++i) {
        // With 50, 80 and 10000 stored, a time of 60 passes place 0 and goes in at place 1. The
        // list becomes 50, 60, 80, 10000, is cut to three, and places 1 and 2 are rewritten. An
        // equal time ranks behind the earlier one.
        if (time >= top[i]) continue;
        top.insert(top.begin() + i, time);
        top.resize(NumberTopScore);
        for (int j = i; j < NumberTopScore; ++j) store.SetInt(TopScoreKey(j), top[j]);
        return;
    }
}

// Places without a time hold EMPTY_TOP_SCORE, so a caller that shows the list has to tell that
// value from a real time.
std::vector<int> SceneManager::GetTopScore() const {
    std::vector<int> top;
    for (int i = 0; i < NumberTopScore; ++i) top.push_back(Store().GetInt(TopScoreKey(i), 0));
    return top;
}

// Gives the number of records in the current map, or 0 if there is no such map; the index of the
// level being played is CurrentLevel.
int SceneManager::GetCurrentLevel() const {
    const auto map = AllMapData.find(CurrentMap);
    return map == AllMapData.end() ? 0 : static_cast<int>(map->second.size());
}

// ---------------------------------------------------------------- templates

Platform::GameObject* SceneManager::LoadTemplate(ObjectManager nameObj, TypeInit typeInit,
                                                 Platform::GameObject*& previous, Platform::Vec2 size) {
    // `previous` refers to preScene or preDialog. The old object goes and the slot is emptied
    // before the lookup, so an unknown template leaves null there and not a pointer to a destroyed
    // object.
    if (previous) previous->Destroy();
    previous = nullptr;
    const std::string path = std::string("Prefabs/") + ToString(nameObj);
    const auto found = Prefabs.find(path);
    if (found == Prefabs.end()) {
        Platform::Log::Error("SceneManager: no template under \"{}\"", path);
        return nullptr;
    }
    auto& made = gameObject().world().Instantiate(found->second, &gameObject(), ToString(nameObj));
    made.SetLocalScale({1, 1, 1});
    if (auto* element = made.GetComponent<Platform::UiElement>()) element->size = size;
    // With TypeInit::Delays the position stays as the template left it.
    if (typeInit == TypeInit::Immediately) made.SetLocalPosition({0, 0, 0});
    previous = &made;
    return &made;
}

// Scenes and dialogs have separate slots, so opening a dialog does not destroy the scene beneath
// it.
void SceneManager::InitGameScene(ObjectManager nameObj, TypeInit typeInit) {
    LoadTemplate(nameObj, typeInit, preScene, {800, 1280});
}

void SceneManager::InitDialog(ObjectManager nameObj, TypeInit typeInit) {
    const auto screen = Platform::Runtime::Get().app.ScreenSize();
    // The height follows the screen's proportions: 1080 by 1920 with a widthSize of 800 gives 800
    // by about 1422.
    LoadTemplate(nameObj, typeInit, preDialog, {widthSize, screen.y / screen.x * widthSize});
}

// Takes the waiting overlay away after TIME_DELAY_SHOW_LOADING without blocking the frames in
// between. The pointer is tested after the wait, when it is used.
Platform::Routine SceneManager::WaitForContinueGame() {
    co_await Platform::WaitSeconds{TIME_DELAY_SHOW_LOADING};
    if (loadingForAd) loadingForAd->SetActive(false);
}

// ---------------------------------------------------------------- state

void SceneManager::AddState(nlohmann::json& state) const {
    // A missing controller or table is reported as false or 0, so the state can be read before the
    // scene is complete.
    state["root"] = {{"mode", ToString(m_GameMode)},
                     {"currentLevel", CurrentLevel},
                     {"currentMap", CurrentMap},
                     {"isPlayGame", isPlayGame},
                     {"mapNumber", MapNumber},
                     {"levelPerMap", LevelPerMap},
                     {"homeIsPlayGame", HomeController && HomeController->isPlayGame},
                     {"settingsIsPlayGame", SettingController && SettingController->IsPlayGame},
                     {"countHint", PlayGameController ? PlayGameController->countHint : 0},
                     {"cardBackIndex", Table::GetInstance() ? Table::GetInstance()->cardBackIndex : 0}};
}
