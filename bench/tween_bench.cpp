// How long one frame of the tween library takes with a full table in motion: 52 cards flying to
// their piles (move tweens) while 52 turn (x-scale tweens).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Runtime.h"
#include "tween/Tweener.h"

namespace {

using Tweening::Tweener;

constexpr int CARDS = 52;
constexpr float DT = 1 / 60.f;

// Long tweens, so that none ends while the benchmark runs.
void StartTableTweens(const std::vector<Platform::GameObject*>& cards) {
    for (int i = 0; i < CARDS; ++i) {
        Tweener::Move(*cards[i], Platform::Vec3{0.1f * i, -0.2f * i, -1.0f * i}, 1e6f)
            .SetEase(Tweening::Ease::InCubic)
            .SetOnComplete([] {});
        Tweener::ScaleX(*cards[i], 0, 1e6f);
    }
}

std::vector<Platform::GameObject*> MakeCards(Platform::Runtime& rt) {
    std::vector<Platform::GameObject*> cards;
    for (int i = 0; i < CARDS; ++i) cards.push_back(&rt.world.Create("card"));
    return cards;
}

// The tween step alone.
void BM_TweenStep104(benchmark::State& state) {
    Platform::Runtime rt;
    StartTableTweens(MakeCards(rt));
    Tweening::TweenLibrary& library = Tweener::Library();
    for (auto _ : state) {
        rt.clock.Advance(DT);
        library.Step();
    }
    state.SetItemsProcessed(state.iterations() * 2 * CARDS);
}
BENCHMARK(BM_TweenStep104);

// A whole world frame with the same tweens, for scale.
void BM_WorldFrameWith104Tweens(benchmark::State& state) {
    Platform::Runtime rt;
    StartTableTweens(MakeCards(rt));
    for (auto _ : state) rt.Frame(DT);
}
BENCHMARK(BM_WorldFrameWith104Tweens);

}  // namespace
