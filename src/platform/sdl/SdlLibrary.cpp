/*
 * Loads a shared library by the first file name that works and looks up its functions, keeping the
 * failure text.
 */
#include "platform/sdl/SdlLibrary.h"

#include <SDL.h>

namespace Platform::Sdl {

SdlLibrary::SdlLibrary(const char* what, std::initializer_list<const char*> files) : m_what(what) {
    for (const char* file : files) {
        m_handle = SDL_LoadObject(file);
        if (m_handle) return;
        m_error = SDL_GetError();
    }
    // Reached only when no name opened; quotes the last one's error.
    m_error = m_what + " is not installed (" + m_error + ")";
}

void* SdlLibrary::Symbol(const char* name) {
    if (!m_handle) return nullptr;
    void* fn = SDL_LoadFunction(m_handle, name);
    if (!fn) m_error = m_what + " has no " + name + " (" + SDL_GetError() + ")";
    return fn;
}

}  // namespace Platform::Sdl
