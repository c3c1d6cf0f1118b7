// A shared library of SDL's family opened when it is first needed (SDL_LoadObject) rather than with
// the program: SDL_mixer and SDL_image bring dozens of codec libraries that would otherwise be loaded
// before the first frame. A missing library is reported once; the game then does without it.
#pragma once

#include <initializer_list>
#include <string>

namespace Platform::Sdl {

class SdlLibrary {
public:
    // Tries each file name in turn (the name differs between desktop Linux and Android).
    // The library stays loaded for the rest of the run: unloading a library that keeps allocations in
    // its globals would leak them.
    SdlLibrary(const char* what, std::initializer_list<const char*> files);
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    bool Loaded() const { return m_handle != nullptr; }
    // Looks up `name` into `fn`; false (and the library counts as unusable) when it is missing.
    template <class F>
    bool Bind(F& fn, const char* name) {
        fn = reinterpret_cast<F>(Symbol(name));
        return fn != nullptr;
    }
    // Why the library cannot be used, for the log.
    const std::string& Error() const { return m_error; }

private:
    void* Symbol(const char* name);

    std::string m_what;
    void* m_handle = nullptr;
    std::string m_error;
};

}  // namespace Platform::Sdl
