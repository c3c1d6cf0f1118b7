// One frame of the table's busiest moments: the automatic finish (every card in flight at once) and
// the win celebration (the gathering and the quarter turn of all 52 cards).
#include <benchmark/benchmark.h>

#include "engine/TableSizing.h"
#include "engine/Compute.h"
#include "engine/Config.h"
#include "engine/GameData.h"
#include "platform/Camera.h"
#include "platform/Runtime.h"
#include "table/Table.h"
#include "table/TableArt.h"
#include "table/TableScreenLink.h"
#include "tween/Tweener.h"

namespace {

constexpr float FRAME = 1 / 60.f;

class Screen final : public TableScreenLink {
public:
    void ActiveNewGameButton(bool) override {}
    void NewGame() override { newGame = true; }
    bool newGame = false;
};

// An 800 x 1280 table, built and dealt into the model.
class Scene {
public:
    Scene() {
        SizeReferenceTable();
        Config::IsClickCard = true;
        rt.app.SetScreenSize({800, 1280});
        TableArt art;
        for (auto& face : art.faces) face = std::make_shared<Platform::Image>(1, 1, 0xFFFFFFFF);
        art.backs = {art.faces[0]};
        art.slot = art.hintGlow = art.stockGlow = art.emptyStock = art.faces[0];
        auto& camera = rt.world.Create("Camera").AddComponent<Platform::Camera>();
        camera.orthographicSize = GameData::SCREEN_HEIGHT / 200;
        rt.world.SetMainCamera(&camera);
        rt.world.Create("Model").AddComponent<Compute>();
        table = &Table::Build(rt.world, art);
        table->SetScreenLink(&screen);
        rt.Frame(FRAME);
        table->InitTable();
        rt.Frame(FRAME);
    }

    // A new deal gathered at the stock, as when the player presses New Game.
    void NewDeal() {
        table->StopAnimation();
        table->ResetTable();
        for (int i = 0; i < 10; ++i) rt.Frame(FRAME);
        screen.newGame = false;
    }

    Platform::Runtime rt;
    Screen screen;
    Table* table = nullptr;
};

void BM_AutomaticFinishFrame(benchmark::State& state) {
    Scene scene;
    scene.table->RunAutoWin();
    for (auto _ : state) {
        scene.rt.Frame(FRAME);
        if (Tweening::Tweener::Count() > 0) continue;
        state.PauseTiming();
        scene.NewDeal();
        scene.table->RunAutoWin();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutomaticFinishFrame);

void BM_CelebrationFrame(benchmark::State& state) {
    Scene scene;
    scene.table->ShowAnimationWIn();
    for (auto _ : state) {
        scene.rt.Frame(FRAME);
        if (!scene.screen.newGame) continue;
        state.PauseTiming();
        scene.NewDeal();
        scene.table->ShowAnimationWIn();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CelebrationFrame);

}  // namespace
