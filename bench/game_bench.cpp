// The game's busiest frames on a 1080 x 1920 phone screen: the win celebration, the automatic finish
// under the result popup and an interstitial over the deal, in update alone and in software drawing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "app/GameApp.h"
#include "app/GameSettingsFile.h"
#include "screens/PanelView.h"
#include "screens/PlayGameController.h"
#include "screens/PopupController.h"
#include "table/Table.h"

namespace {

// Offline unless asked: no advertisement covers the table.
App::Options PhoneOptions(bool online = false) {
    App::Options o;
    o.headless = true;
    o.offline = !online;
    o.width = 1080;
    o.height = 1920;
    o.seed = 9;
    o.devKeys = true;
    o.quiet = true;
    o.dataDir = std::filesystem::temp_directory_path() / "solitaire-bench";
    return o;
}

// A dealt classic game, ready to be won, reached as a returning player reaches it: through both
// start-up bars, then Classic on the home screen.
struct Session {
    App::GameApp app;
    explicit Session(bool online = false) : app(Returning(PhoneOptions(online)), Builtin()) {
        for (int i = 0; i < 3000 && !app.ControlCentre("home.classic"); ++i) app.StepFrame();
        Tap("appopen.close");  // the start-up bar's app-open advertisement, when one came
        Tap("home.classic");
        for (int i = 0; i < 200; ++i) app.StepFrame();
    }
    static Screens::GameSettings Builtin() { return std::get<Screens::GameSettings>(App::LoadGameSettings({})); }
    static App::Options Returning(App::Options o) {
        std::filesystem::remove_all(o.dataDir);
        std::filesystem::create_directories(o.dataDir);
        std::ofstream(o.dataDir / "prefs.json") << R"({"IS_SHOW_TUTORIAL": "true", "GAME_MODE": 3})";
        return o;
    }
    void Tap(const std::string& control) {
        const auto at = app.ControlCentre(control);
        if (!at) return;
        app.TouchDown(*at);
        app.StepFrame();
        app.TouchUp();
        app.StepFrame();
    }
    bool Celebrating() const { return Table::GetInstance()->isShowAnimation; }
    bool PopupShown() const { return Screens::IsShown(PlayGameController::instance->PopupController->Alpha); }
    // Space wins the game at once (a developer key): the result popup opens.
    void Win() {
        app.KeyDown("space");
        app.StepFrame();
    }
    // The popup's Next: the cards start to gather.
    void Celebrate() {
        Win();
        Tap("result.next");
    }
    // Every card flies to its foundation under the result popup.
    void AutoFinish() {
        Table::GetInstance()->RunAutoWin();
        Win();
    }
};

template <bool DRAW, bool AUTO>
void BusyFrames(benchmark::State& state) {
    Session s;
    auto start = [&] {
        if (s.PopupShown()) PlayGameController::instance->ContinueNewGame();
        for (int i = 0; i < 200; ++i) s.app.StepFrame();  // let a new deal settle
        AUTO ? s.AutoFinish() : s.Celebrate();
        // Into the thick of it: the flights of the finish under the popup, or the celebration.
        for (int i = 0; i < (AUTO ? 10 : 100); ++i) s.app.StepFrame();
    };
    start();
    int frames = 0;
    for (auto _ : state) {
        if (DRAW) {
            // Every measured draw shows a picture that moved on: the renderer repaints what changed.
            state.PauseTiming();
            s.app.StepFrame();
            state.ResumeTiming();
            s.app.DrawNow();
        } else {
            s.app.StepFrame();
        }
        if (++frames % 30 == 0) {
            state.PauseTiming();
            if (AUTO || !s.Celebrating()) start();
            state.ResumeTiming();
        }
    }
}

// The first game of a run asks for an interstitial: its overlay stands over the table while the cards
// are dealt beneath it.
void BM_InterstitialOverTheDealDrawSoftware(benchmark::State& state) {
    Session s(true);
    for (auto _ : state) {
        state.PauseTiming();
        s.app.StepFrame();
        if (!s.app.ControlCentre("ad.close")) {
            state.SkipWithError("no interstitial is shown");
            break;
        }
        state.ResumeTiming();
        s.app.DrawNow();
    }
}

void BM_CelebrationUpdate(benchmark::State& state) { BusyFrames<false, false>(state); }
void BM_CelebrationDrawSoftware(benchmark::State& state) { BusyFrames<true, false>(state); }
void BM_AutoFinishUpdate(benchmark::State& state) { BusyFrames<false, true>(state); }
void BM_AutoFinishDrawSoftware(benchmark::State& state) { BusyFrames<true, true>(state); }
BENCHMARK(BM_CelebrationUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CelebrationDrawSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoFinishUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutoFinishDrawSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InterstitialOverTheDealDrawSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
