// The application root: holds every screen controller, the game mode and the arcade progress, writes
// the first run's defaults, answers the back key and decides which screen follows which. Everything
// else reaches the screens through `SceneManager::instance`.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "screens/GameSettings.h"
#include "screens/MapData.h"

class HomeController;
class MainMenuController;
class SettingController;
class CardPackController;
class LoadingController;
class PlayGameController;
class MapController;
class MapBoxController;
class PopupController;
class PopUpRateController;
class ExitController;
class Tutorial;
class StatsController;

class SceneManager : public Platform::Component {
public:
    enum class GameMode { Arcade = 0, Classis = 1 };
    enum class ObjectManager { MainMenu = 0, Message = 1, PlayGame = 2, Option = 3 };
    enum class ObjectDialog { WinLose = 0 };
    enum class TypeInit { Immediately = 0, Delays = 1 };

    static inline SceneManager* instance = nullptr;
    static constexpr float TIME_DELAY_SHOW_LOADING = 0.7f;  // a waiting overlay after an interstitial request

    // Preference keys, each equal to its own name.
    static inline const std::string GAME_MODE = "GAME_MODE";
    static inline const std::string CARD_BACK = "CARD_BACK";
    static inline const std::string USER_DATA = "USER_DATA";
    static inline const std::string TOP_SCORE = "TOP_SCORE";
    static inline const std::string LEVEL_MAX = "LevelMax";
    static constexpr int NumberTopScore = 3;
    static constexpr int EMPTY_TOP_SCORE = 10000;

    // --- set in the scene ---
    Platform::GameObject* loadingForAd = nullptr;
    ::HomeController* HomeController = nullptr;
    ::MainMenuController* MainMenuController = nullptr;
    ::SettingController* SettingController = nullptr;
    ::CardPackController* CardPackController = nullptr;
    ::LoadingController* LoadingController = nullptr;
    ::PlayGameController* PlayGameController = nullptr;
    ::MapController* MapController = nullptr;
    ::MapBoxController* MapBoxController = nullptr;
    ::PopupController* PopupController = nullptr;
    ::PopUpRateController* PopUpRateController = nullptr;
    ::ExitController* ExitController = nullptr;
    ::Tutorial* Tutorial = nullptr;
    ::StatsController* StatsController = nullptr;  // the statistics screen (not one of the original screens)
    float widthSize = 800;
    // The templates that InitGameScene and InitDialog load by "Prefabs/" + name.
    std::map<std::string, std::function<void(Platform::GameObject&)>> Prefabs;
    bool devKeys = false;  // the C key opens the lose popup: only for developers

    int MapNumber = 5;
    int LevelPerMap = 10;
    int CurrentLevel = 0;  // index of the level being played, from 0 over all maps
    int NumberLevelShowPopUp = 20;
    bool isPlayGame = false;
    AllMapDataTable AllMapData;
    int CurrentMap = 0;
    MapDataPtr CurrentMapData;
    GameMode m_GameMode = GameMode::Arcade;
    Platform::GameObject* preScene = nullptr;
    Platform::GameObject* preDialog = nullptr;

    // Takes the per-build numbers of maps and levels.
    void Configure(const Screens::GameSettings& settings);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnButtonBackNativeClick();
    void ShowBanner();

    // --- saved progress ---
    bool IsModeOneDraw() const;
    void SettingMode(bool isOneMode);
    void SetCardBack(int cardBack);
    int GetCardBack() const;
    void CreateNewDataUser();
    void LoadUserData();
    void SaveData();
    void ClearData();
    void SavePoint();
    void SaveTopScore(int time);
    std::vector<int> GetTopScore() const;
    int GetCurrentLevel() const;

    void InitGameScene(ObjectManager nameObj, TypeInit typeInit);
    void InitDialog(ObjectManager nameObj, TypeInit typeInit);
    Platform::Routine WaitForContinueGame();

    // The root's part of the script driver's state line.
    void AddState(nlohmann::json& state) const;

private:
    // Logs once, at creation, every reference the scene left unset.
    void ReportMissingWires() const;
    Platform::GameObject* LoadTemplate(ObjectManager nameObj, TypeInit typeInit, Platform::GameObject*& previous,
                                       Platform::Vec2 size);
};

// Names of the enumeration members, as the template paths use them.
const char* ToString(SceneManager::ObjectManager name);
const char* ToString(SceneManager::GameMode mode);
