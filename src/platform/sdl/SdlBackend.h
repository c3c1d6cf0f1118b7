// The SDL backend: a portrait window with a letterboxed logical screen and vsync, or (headless) a
// software renderer drawing into a memory surface with SDL's dummy audio driver and no video driver.
#pragma once

#include <memory>
#include <stdexcept>

#include "platform/Backend.h"

namespace Platform {
class Runtime;
}

namespace Platform::Sdl {

// A window was asked for and there is no display to show it on.
class NoDisplay : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Opens SDL (text comes with Backend::OpenText, sound with Backend::OpenAudio). Throws NoDisplay when a
// window cannot be shown anywhere, std::runtime_error with a clear message when SDL cannot start for
// another reason.
std::unique_ptr<Backend> CreateBackend(const BackendOptions& options);

}  // namespace Platform::Sdl
