// The SDL backend: a portrait window with a letterboxed logical screen and vsync, or (headless) a
// software renderer drawing into a memory surface with SDL's dummy audio driver and no video driver.
#pragma once

#include <memory>

#include "platform/Backend.h"

namespace Platform {
class Runtime;
}

namespace Platform::Sdl {

// Opens SDL and installs its text rasterizer into `runtime` (sound comes with Backend::OpenAudio).
// Throws std::runtime_error with a clear message when SDL cannot start.
std::unique_ptr<Backend> CreateBackend(const BackendOptions& options, Runtime& runtime);

}  // namespace Platform::Sdl
