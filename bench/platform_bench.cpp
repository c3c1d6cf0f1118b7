// One frame of the engine under load: 52 sprites under tweens and 30 UI elements; the update alone,
// and the drawing in software at 1080 x 1920.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "platform/sdl/SdlBackend.h"
#include "tween/Tweener.h"

namespace {

// Loads a Runtime with moving cards and a canvas of mixed elements, then times its frames.
// BuildScene makes the same scene for both benchmarks, and Bounce keeps it busy by restarting its
// own tweens. The second benchmark times the update and the drawing together, so the first gives
// the share to subtract.
constexpr float FRAME = 1 / 60.f;

// Keeps a card moving back and forth forever.
void Bounce(Platform::GameObject& card, bool out) {
    // Each leg lasts half a second, about 30 frames; when the move ends, its callback starts the
    // next leg the other way. The callback holds the card by reference, so the card must outlive
    // its tweens.
    const float x = out ? 3.0f : -3.0f;
    Tweening::Tweener::Move(card, Platform::Vec3{x, card.Position().y, card.Position().z}, 0.5f)
        .SetOnComplete([&card, out] { Bounce(card, !out); });
    Tweening::Tweener::ScaleX(card, out ? 0.2f : 1.0f, 0.5f);
}

void BuildScene(Platform::Runtime& rt) {
    rt.app.SetScreenSize({1080, 1920});
    auto& cam = rt.world.Create("camera").AddComponent<Platform::Camera>();
    // 9.6 units, half of 1920 pixels at 100 pixels a unit, the scale at which a 135 x 189 picture
    // measures 1.35 x 1.89.
    cam.orthographicSize = 1920 / 200.f;
    rt.world.SetMainCamera(&cam);
    auto face = std::make_shared<Platform::Image>(135, 189, 0xFFFFFFFF);
    for (int i = 0; i < 52; ++i) {
        auto& card = rt.world.Create("card");
        // Seven to a row, each with its own depth: card 51 lands in column 2 of row 7, at x -1 and
        // z -51.
        card.SetPosition({-3.0f + (i % 7), 5.0f - i / 7 * 0.4f, -static_cast<float>(i)});
        auto& s = card.AddComponent<Platform::SpriteRenderer>();
        s.sprite = face;
        s.size = {1.35f, 1.89f};
        Bounce(card, i % 2 == 0);
    }
    auto& canvas = rt.world.Create("canvas");
    canvas.AddComponent<Platform::Canvas>();
    // Ten each of images, texts and buttons, by i % 3.
    for (int i = 0; i < 30; ++i) {
        auto& o = rt.world.Create("ui", &canvas);
        o.SetLocalPosition({-400.0f + 30 * i, -800.0f + (i % 3) * 60, 0});
        if (i % 3 == 0) o.AddComponent<Platform::UiImage>().color = Platform::Color::Hex(0x224466, 0.8f);
        if (i % 3 == 1) o.AddComponent<Platform::UiText>().text = "Move : " + std::to_string(i);
        if (i % 3 == 2) o.AddComponent<Platform::UiButton>().controlName = fmt::format("b{}", i);
    }
    // One frame runs here, so that the scene's first frame stays out of the timing.
    rt.Frame(FRAME);
}

void BM_FrameUpdate(benchmark::State& state) {
    Platform::Runtime rt;
    BuildScene(rt);
    for (auto _ : state) rt.Frame(FRAME);
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_FrameRenderSoftware1080x1920(benchmark::State& state) {
    Platform::Runtime rt;
    BuildScene(rt);
    Platform::BackendOptions options;
    options.headless = true;
    options.screen = {1080, 1920};
    auto backend = Platform::Sdl::CreateBackend(options);
    backend->OpenText(rt);
    for (auto _ : state) {
        rt.Frame(FRAME);
        // The list is collected after the frame, so each draw shows the cards where that frame put
        // them.
        backend->Draw(Platform::CollectDrawList(rt.world));
    }
}
BENCHMARK(BM_FrameRenderSoftware1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace
