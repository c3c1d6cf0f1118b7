// An on-screen frame-rate counter.
#include "framework/CounterFPS.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace BaseKestrel {

namespace {
constexpr int TARGET_FRAME_RATE = 300;
constexpr float NEW_FRAME_WEIGHT = 0.1f;
}  // namespace

void CounterFPS::Awake() {
    text = gameObject().GetComponent<Platform::UiText>();
    Platform::Runtime::Get().app.SetTargetFrameRate(TARGET_FRAME_RATE);
}

void CounterFPS::Update() {
    if (!text) return;
    deltaTime += (Platform::DeltaTime() - deltaTime) * NEW_FRAME_WEIGHT;
    // Only zero-length frames so far: there is no rate to show yet.
    if (deltaTime <= 0) return;
    // A whole number, no group separator, whatever the locale.
    text->text = fmt::format("{:.0f}", std::ceil(1 / deltaTime));
}

}  // namespace BaseKestrel
