// The game's busiest frames on a 1080 x 1920 phone screen: the win celebration and the automatic
// finish, in update alone and in software drawing.
#include <benchmark/benchmark.h>

#include "app/GameApp.h"
#include "table/Table.h"

namespace {

App::Options PhoneOptions() {
    App::Options o;
    o.headless = true;
    o.width = 1080;
    o.height = 1920;
    o.seed = 9;
    o.devKeys = true;
    o.quiet = true;
    o.dataDir = std::filesystem::temp_directory_path() / "solitaire-bench";
    return o;
}

// A dealt game, ready to be won.
struct Session {
    App::GameApp app{PhoneOptions()};
    Session() {
        for (int i = 0; i < 200; ++i) app.StepFrame();
    }
    bool Celebrating() const { return Table::GetInstance()->isShowAnimation; }
    // Space wins the game at once (a developer key): the cards start to gather.
    void Win() {
        app.KeyDown("space");
        app.StepFrame();
    }
    // Every card flies to its foundation while the celebration starts.
    void AutoFinish() {
        Table::GetInstance()->RunAutoWin();
        Win();
    }
};

template <bool DRAW, bool AUTO>
void BusyFrames(benchmark::State& state) {
    Session s;
    auto start = [&] {
        for (int i = 0; i < 200; ++i) s.app.StepFrame();  // let a new deal settle
        AUTO ? s.AutoFinish() : s.Win();
        // Into the thick of it: the flights of the finish, or the celebration after the pause that
        // follows a win.
        for (int i = 0; i < (AUTO ? 10 : 100); ++i) s.app.StepFrame();
    };
    start();
    int frames = 0;
    for (auto _ : state) {
        if (DRAW)
            s.app.DrawNow();
        else
            s.app.StepFrame();
        if (++frames % 30 == 0) {
            state.PauseTiming();
            if (DRAW) s.app.StepFrame();  // the picture moves on between measured draws
            if (AUTO || !s.Celebrating()) start();
            state.ResumeTiming();
        }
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

}  // namespace
