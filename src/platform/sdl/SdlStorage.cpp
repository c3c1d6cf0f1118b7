#include "platform/sdl/SdlStorage.h"

#include <cstdlib>

#ifdef __ANDROID__
#include <SDL_system.h>
#endif

namespace Platform::Sdl {

std::filesystem::path StorageFolder([[maybe_unused]] const std::string& identifier) {
#ifdef __ANDROID__
    // Private to the app and kept across updates; SDL answers only once its activity is up, which it
    // is before main runs.
    if (const char* internal = SDL_AndroidGetInternalStoragePath(); internal && *internal) return internal;
    return std::filesystem::current_path();
#else
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / identifier;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / identifier;
    return std::filesystem::current_path() / identifier;
#endif
}

}  // namespace Platform::Sdl
