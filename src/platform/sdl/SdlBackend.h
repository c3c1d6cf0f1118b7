// The SDL backend: a portrait window with a letterboxed logical screen and vsync, or (headless) a
// software renderer drawing into a memory surface with SDL's dummy audio driver and no video driver.
#pragma once

#include <memory>

#include "platform/Backend.h"

namespace Platform {
class Runtime;
}

namespace Platform::Sdl {

// Opens SDL, installs its audio device and text rasterizer into `runtime`. Throws std::runtime_error
// with a clear message when SDL cannot start.
std::unique_ptr<Backend> CreateBackend(const BackendOptions& options, Runtime& runtime);

}  // namespace Platform::Sdl
