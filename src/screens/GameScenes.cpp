#include "screens/GameScenes.h"

#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <vector>

#include "ads/AdjustManager.h"
#include "ads/AdsGameManager.h"
#include "ads/AdsManager.h"
#include "ads/AutoShowAds.h"
#include "ads/MyFirebase.h"
#include "art/ArtSet.h"
#include "engine/Compute.h"
#include "engine/Config.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"
#include "screens/AudioController.h"
#include "screens/CardPackController.h"
#include "screens/CardPackScreenBuilder.h"
#include "screens/ExitController.h"
#include "screens/ExitDialogBuilder.h"
#include "screens/GameControl.h"
#include "screens/HomeController.h"
#include "screens/HomeScreenBuilder.h"
#include "screens/KeyboardShortcuts.h"
#include "screens/LoadingBarBuilder.h"
#include "screens/LoadingController.h"
#include "screens/LoadingScene.h"
#include "screens/LoadingSceneBuilder.h"
#include "screens/MainSceneAssets.h"
#include "screens/MainMenuBuilder.h"
#include "screens/MainMenuController.h"
#include "screens/MapController.h"
#include "screens/MapScreenBuilder.h"
#include "screens/PlayGameController.h"
#include "screens/PanelView.h"
#include "screens/PlayScreenBuilder.h"
#include "screens/PopUpRateController.h"
#include "screens/PopupController.h"
#include "screens/RatePopupBuilder.h"
#include "screens/ResultPopupBuilder.h"
#include "screens/SavedGameKeeper.h"
#include "screens/SceneManager.h"
#include "screens/SettingController.h"
#include "screens/SettingsScreenBuilder.h"
#include "screens/SoundManager.h"
#include "screens/StatsController.h"
#include "screens/StatsScreenBuilder.h"
#include "screens/TableSolve.h"
#include "screens/Tutorial.h"
#include "screens/TutorialBuilder.h"
#include "screens/UIManage.h"
#include "screens/VerdictNotice.h"
#include "screens/VerdictNoticeBuilder.h"
#include "screens/WinnableDeals.h"
#include "ui/Layout.h"
#include "table/Card.h"
#include "table/Table.h"
#include "table/TableState.h"
#include "tween/Tweener.h"

namespace Screens {

namespace {

constexpr float BACKGROUND_DEPTH = 1000;  // behind every card
// The background overhangs the screen by a quarter, as the start-up sizing expects of it, so that it is
// drawn at its own pixel size and never stretched.
constexpr float BACKGROUND_OVERHANG = 1.25f;

TableArt MakeTableArt(const Art::ArtSet& art) {
    TableArt t;
    for (int code = 0; code < GameData::NUMBER_CARD; ++code) t.faces[code] = art.cards.faces[code];
    t.backs = art.cards.backs;
    t.slot = art.cards.slot;
    t.foundationSlot = art.cards.foundationSlot;
    t.hintGlow = art.cards.hintGlow;
    t.stockGlow = art.cards.hintGlow;
    t.emptyStock = art.cards.emptyStock;
    return t;
}

AudioController& BuildSound(Platform::World& world, const std::vector<Platform::AudioClipPtr>& clips) {
    auto& o = world.Create("AudioController");
    o.AddComponent<Platform::AudioSource>();
    auto& audio = o.AddComponent<AudioController>();
    for (size_t i = 0; i < audio.Clip.size() && i < clips.size(); ++i) audio.Clip[i] = clips[i];
    return audio;
}

// Every screen under the canvas, in drawing order (the later in front), wired to the root.
void BuildScreens(Platform::World& world, Platform::GameObject& canvas, const Art::ArtSet& art, Table& table,
                  const LaunchOptions& options) {
    auto& root = world.Create("SceneManager").AddComponent<SceneManager>();
    root.Configure(options.settings);
    root.devKeys = options.devKeys;
    world.Create("SoundManager").AddComponent<SoundManager>();
    world.Create("UIManage").AddComponent<UIManage>();

    auto& play = world.Create("PlayGameController").AddComponent<PlayGameController>();
    play.devKeys = options.devKeys;
    play.firstDeal = options.deal;
    BuildPlayScreen(canvas, art, play);
    play.Verdict = &BuildVerdictNotice(play.PlayGame->gameObject(), art, play);
    WinnableDeals::Attach(table);
    table.SetScreenLink(&play);
    root.PlayGameController = &play;
    // The popups of a game lie over the play screen; the screens of the menus cover them, so that a
    // result popup left open by the back key stays out of sight until the next deal closes it.
    root.PopupController = &BuildResultPopup(canvas, art);
    play.PopupController = root.PopupController;
    root.PopUpRateController = &BuildRatePopup(canvas, art);
    root.Tutorial = &BuildTutorial(canvas, art);
    root.MapController = &BuildMapScreen(canvas, art, options.settings.MapNumber);
    root.MapBoxController = root.MapController->MapBox1;
    root.HomeController = &BuildHomeScreen(canvas, art);
    root.MainMenuController = &BuildMainMenu(canvas, art);
    root.SettingController = &BuildSettingsScreen(canvas, art);
    root.CardPackController = &BuildCardPackScreen(canvas, art);
    root.StatsController = &BuildStatsScreen(canvas, art);
    play.Stats = root.StatsController;
    root.ExitController = &BuildExitDialog(canvas, art);
    root.LoadingController = &BuildLoadingBar(canvas, art);

    // The root's own waiting overlay, over everything.
    const Ui::Layout l(Platform::Runtime::Get().app.ScreenSize());
    auto& waiting = Ui::DimmedGroup(canvas, "rootWaiting", l);
    Ui::Label(waiting.gameObject(), "text", {}, {l.screen.x, l.Px(60)}, "Loading...", l.Font(40), Ui::TITLE_INK, true);
    waiting.gameObject().SetActive(false);
    root.loadingForAd = &waiting.gameObject();

    AddKeyboardShortcuts(world);
    AddSavedGameKeeper(world);

    auto& adjust = world.Create("AdjustManager").AddComponent<AdjustManager>();
    adjust.SetSdk(options.sdks.attribution);
    adjust.appToken = options.settings.ads.appToken;
    auto& automatic = world.Create("AutoShowAds").AddComponent<AutoShowAds>();
    automatic.stepTimeShowAds = options.settings.ads.stepTimeShowAds;
    automatic.gameTime = [&play] { return play.Time(); };
    automatic.homeShown = [home = root.HomeController] { return IsShown(home->Alpha); };
}

// The first scene: the start-up bar (with the ads manager, which survives into the main scene), and the
// preloader that paints the main scene's art meanwhile.
// The ads and the analytics start with the first scene and survive into the main scene: the
// orchestrator (so that the start-up bar can offer an app-open ad), the facade and the analytics.
void BuildAds(Platform::World& world, const LaunchOptions& options) {
    auto& ads = world.Create("AdsManager").AddComponent<AdsManager>();
    ads.SetSdks(options.sdks);
    ads.Configure(options.settings.ads);
    world.Create("AdsGameManager").AddComponent<BaseKestrel::AdsGameManager>();
    world.Create("MyFirebase").AddComponent<BaseKestrel::MyFirebase>().SetSdk(options.sdks.analytics);
}

void BuildFirstScene(Platform::World& world, const LaunchOptions& options) {
    BuildAds(world, options);
    auto& preloader = world.Create(MainScenePreloader::OBJECT_NAME).AddComponent<MainScenePreloader>();
    preloader.screen = Platform::Runtime::Get().app.ScreenSize();
    preloader.feltScale = BACKGROUND_OVERHANG;
    BuildLoadingScene(world);
}

void BuildMainScene(Platform::World& world, const LaunchOptions& options) {
    auto& rt = Platform::Runtime::Get();
    const Platform::Vec2 screen = rt.app.ScreenSize();
    Config::IsTestWinGame = options.testWin;
    // The store address is completed from the build's base exactly once, however often the scene loads.
    Config::URL_RATE = options.settings.storeUrl;
    if (!rt.Text()) {
        Platform::Log::Error("Game: no font is available; the main scene cannot be built");
        return;
    }
    const MainSceneAssets assets = TakeMainSceneAssets(world, screen, BACKGROUND_OVERHANG);
    const Art::ArtSet& art = assets.art;

    auto& camera = world.Create("Main Camera").AddComponent<Platform::Camera>();
    world.SetMainCamera(&camera);

    auto& background = world.Create("BackGround").AddComponent<Platform::SpriteRenderer>();
    background.sprite = art.felt;
    background.size = art.feltSize * (1 / Platform::PIXELS_PER_UNIT);
    background.gameObject().SetPosition({0, 0, BACKGROUND_DEPTH});

    // The card template: its picture gives the card's size in world units, its scale the start scale.
    auto& cardTemplate = world.Create("CardTemplate");
    auto& templateFace = cardTemplate.AddComponent<Platform::SpriteRenderer>();
    templateFace.sprite = art.cards.faces[0];
    templateFace.size = Card::SIZE;
    cardTemplate.SetActive(false);

    // Sizing first: the model's pile positions depend on it.
    auto& sizing = world.Create("GameControl").AddComponent<GameControl>();
    sizing.m_SpriteCard = &templateFace;
    sizing.m_PrefabCard = &cardTemplate;
    sizing.m_Camera = &camera;
    sizing.m_BackGround = &background;
    world.Create("Compute").AddComponent<Compute>();

    AudioController& audio = BuildSound(world, assets.sounds);

    Table& table = Table::Build(world, MakeTableArt(art));
    table.SetSounds(&audio);

    auto& canvas = world.Create("Canvas");
    canvas.AddComponent<Platform::Canvas>();
    BuildScreens(world, canvas, art, table, options);
    if (art.lateFaces) world.Create("LateFacePainter").AddComponent<LateFacePainter>().Attach(world, art.lateFaces);
#ifdef __GLIBC__
    malloc_trim(0);  // the art's working buffers are gone: give their memory back
#endif
}

}  // namespace

void RegisterScenes(Platform::World& world, const LaunchOptions& options) {
    world.RegisterScene(LOADING_SCENE, [options](Platform::World& w) { BuildFirstScene(w, options); });
    world.RegisterScene(MAIN_SCENE, [options](Platform::World& w) { BuildMainScene(w, options); });
}

namespace {

// Screens shown by activating their object rather than by their opacity.
bool ShownByActivation(const std::string& name) {
    static const char* const NAMES[] = {"exit", "tutorial", "autowin", "lose", "waiting", "rootWaiting", "statsConfirm", "notice"};
    for (const char* n : NAMES)
        if (name == n) return true;
    return false;
}

nlohmann::json PanelsState() {
    nlohmann::json panels = nlohmann::json::object();
    for (auto& o : Platform::Runtime::Get().world.Objects()) {
        if (o->Destroyed()) continue;
        auto* p = o->GetComponent<Platform::Panel>();
        if (!p || p->panelName.empty()) continue;
        const bool visible = ShownByActivation(p->panelName) ? o->ActiveSelf() : p->alpha == 1;
        const Platform::Vec3 at = o->LocalPosition();
        panels[p->panelName] = {{"alpha", p->alpha}, {"visible", visible}, {"x", at.x}, {"y", at.y}};
    }
    return panels;
}

// The bars' fill amounts: the first scene's while it runs, the main scene's once it is built.
nlohmann::json BarsFill() {
    const LoadingScene* first = LoadingScene::instance;
    const SceneManager* root = SceneManager::instance;
    return {first ? nlohmann::json(first->Fill()) : nlohmann::json(),
            root && root->LoadingController ? nlohmann::json(root->LoadingController->Fill()) : nlohmann::json()};
}

// The orchestrator's flags, the facade's switch, the automatic schedule and the analytics flag.
void AddAdsState(nlohmann::json& state) {
    if (AdsManager::Instance) AdsManager::Instance->AddState(state);
    auto& ads = state["ads"];
    auto* facade = Singleton<BaseKestrel::AdsGameManager>::Instance;
    ads["removeAds"] = facade && facade->RemoveAds();
    auto& world = Platform::Runtime::Get().world;
    const auto* automatic = world.Find("AutoShowAds") ? world.Find("AutoShowAds")->GetComponent<AutoShowAds>() : nullptr;
    ads["autoCount"] = automatic ? automatic->count : 0.0f;
    ads["autoTotal"] = automatic ? automatic->totalTime : 0.0f;
    auto* analytics = Singleton<BaseKestrel::MyFirebase>::Instance;
    ads["analyticsReady"] = analytics && analytics->isReady();
}

void AddAudioState(nlohmann::json& state) {
    auto& rt = Platform::Runtime::Get();
    state["audio"] = {{"volume", rt.Audio().MasterVolume()},
                      {"played", AudioController::instance ? AudioController::instance->Played : std::array<int, 7>{}}};
}

}  // namespace

void AddState(nlohmann::json& state) {
    auto& world = Platform::Runtime::Get().world;
    state["scene"] = world.CurrentScene() == MAIN_SCENE ? 1 : 0;
    state["texts"] = nlohmann::json::object();
    AddTableState(state);
    if (const LoadingScene* first = LoadingScene::instance) first->AddState(state);
    if (const SceneManager* root = SceneManager::instance) {
        root->AddState(state);
        if (root->PlayGameController) root->PlayGameController->AddState(state);
        if (root->MapController) root->MapController->AddState(state);
        if (root->PopupController) root->PopupController->AddState(state);
        if (root->StatsController) root->StatsController->AddState(state);
    }
    state["settings"]["winnable"] = WinnableDeals::IsOn();
    if (const PlayGameController* play = PlayGameController::instance; play && play->Verdict) {
        const VerdictNotice& verdict = *play->Verdict;
        if (verdict.Text) state["texts"]["notice"] = verdict.Text->text;
        state["game"]["rewinding"] = verdict.IsRewinding();
        // Only what a solve found for the position on the table: absent once a move leaves it.
        if (const auto known = verdict.KnownVerdict()) state["game"]["winnable"] = TableSolve::WinnableWord(*known);
    }
    state["root"]["fill"] = BarsFill();
    AddAdsState(state);
    AddAudioState(state);
    state["panels"] = PanelsState();
}

std::optional<Platform::Vec2> NamedPoint(const std::string& name) {
    if (name == "stock") return StockPoint();
    return std::nullopt;
}

std::optional<Platform::Vec2> CardPoint(int code) { return CardVisiblePoint(code); }

}  // namespace Screens
