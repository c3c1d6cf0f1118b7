#include "screens/GameScenes.h"

#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <future>
#include <vector>

#include "ads/AdsGameManager.h"
#include "art/ArtSet.h"
#include "art/SoundArt.h"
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
#include "screens/GameControl.h"
#include "screens/PlayGameController.h"
#include "screens/PlayScreenBuilder.h"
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

// Opens the game straight into a classic deal, as the home screen's Classic button does.
class ClassicStarter : public Platform::Component {
public:
    void Start() override {
        Config::IsClickCard = true;
        if (PlayGameController::instance) PlayGameController::instance->StartGame();
    }
};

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

void BuildMainScene(Platform::World& world, const LaunchOptions& options) {
    auto& rt = Platform::Runtime::Get();
    const Platform::Vec2 screen = rt.app.ScreenSize();
    Config::IsTestWinGame = options.testWin;
    if (!rt.Text()) {
        Platform::Log::Error("Game: no font is available; the main scene cannot be built");
        return;
    }
    // The sounds are made while the pictures are.
    auto sounds = std::async(std::launch::async, Art::MakeSounds);
    const Art::ArtSet art = Art::BuildArtSet(*rt.Text(), static_cast<int>(screen.x), static_cast<int>(screen.y),
                                             BACKGROUND_OVERHANG);

    auto& camera = world.Create("Main Camera").AddComponent<Platform::Camera>();
    world.SetMainCamera(&camera);

    auto& background = world.Create("BackGround").AddComponent<Platform::SpriteRenderer>();
    background.sprite = art.felt;
    background.size = {art.felt->Width() / 100.0f, art.felt->Height() / 100.0f};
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

    AudioController& audio = BuildSound(world, sounds.get());
    world.Create("AdsGameManager").AddComponent<BaseKestrel::AdsGameManager>();

    Table& table = Table::Build(world, MakeTableArt(art));
    table.SetSounds(&audio);

    auto& canvas = world.Create("Canvas");
    canvas.AddComponent<Platform::Canvas>();
    auto& play = world.Create("PlayGameController").AddComponent<PlayGameController>();
    play.devKeys = options.devKeys;
    BuildPlayScreen(canvas, art, play);
    table.SetScreenLink(&play);

    world.Create("ClassicStarter").AddComponent<ClassicStarter>();
#ifdef __GLIBC__
    malloc_trim(0);  // the art's working buffers are gone: give their memory back
#endif
}

}  // namespace

void RegisterScenes(Platform::World& world, const LaunchOptions& options) {
    world.RegisterScene(MAIN_SCENE, [options](Platform::World& w) { BuildMainScene(w, options); });
}

void AddState(nlohmann::json& state) {
    AddTableState(state);
    auto* play = PlayGameController::instance;
    auto* table = Table::GetInstance();
    if (!play || !table) return;
    state["game"] = {{"moves", play->MoveCount()},
                     {"clock", play->Time()},
                     {"gate", Config::IsClickCard},
                     {"drawMode", GameData::MODEDRAW == GameData::eModeDraw::OneCard ? "one" : "three"},
                     {"dealing", table->ChiaBai},
                     {"celebrating", table->isShowAnimation},
                     {"auto", play->isAuto},
                     {"tweens", Tweening::Tweener::Count()}};
    nlohmann::json panels = nlohmann::json::object();
    for (auto& o : Platform::Runtime::Get().world.Objects()) {
        if (o->Destroyed()) continue;
        auto* p = o->GetComponent<Platform::Panel>();
        if (!p || p->panelName.empty()) continue;
        panels[p->panelName] = {{"visible", o->ActiveInHierarchy() && p->alpha > 0}, {"alpha", p->alpha}};
    }
    state["panels"] = panels;
}

std::optional<Platform::Vec2> NamedPoint(const std::string& name) {
    if (name == "stock") return StockPoint();
    return std::nullopt;
}

std::optional<Platform::Vec2> CardPoint(int code) { return CardVisiblePoint(code); }

}  // namespace Screens
