// The desktop window: opened where it was last left (or at a portrait size that fits the display),
// resizable, full screen on and off, and remembered when it closes.
#pragma once

#include <filesystem>
#include <string>

#include "platform/Math.h"
#include "platform/WindowState.h"

struct SDL_Window;

namespace Platform::Sdl {

class SdlWindow {
public:
    // Opens the window for a logical screen of `logical` pixels. Throws std::runtime_error when SDL
    // cannot make one. `stateFile` may be empty (nothing remembered).
    SdlWindow(const std::string& title, Vec2 logical, std::filesystem::path stateFile);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    // Remembers the window, then closes it.
    ~SdlWindow();

    SDL_Window* Get() const { return m_window; }
    bool Fullscreen() const;
    void ToggleFullscreen();
    // The window's size in window coordinates (points), as mouse and finger positions use.
    Vec2 Size() const;
    // Follows moves and resizes, so that the windowed place survives a spell in full screen.
    void NoteGeometry();
    // Writes the state file now (also done when the window closes).
    void Remember() const;

private:
    SDL_Window* m_window = nullptr;
    std::filesystem::path m_stateFile;
    WindowRect m_windowed;  // the last place and size seen while not full screen
};

}  // namespace Platform::Sdl
