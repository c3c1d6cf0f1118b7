// Asks the engine for 300 frames per second.
#include "framework/FixFPS.h"

#include "platform/Runtime.h"

namespace BaseKestrel {

namespace {
constexpr int TARGET_FRAME_RATE = 300;
}

void FixFPS::Awake() { Platform::Runtime::Get().app.SetTargetFrameRate(TARGET_FRAME_RATE); }

}  // namespace BaseKestrel
