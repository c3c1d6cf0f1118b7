/*
 * Opens an SDL window at its remembered place or centred on the first display, switches full
 * screen and saves the geometry. m_windowed holds the last windowed rectangle, and it is saved
 * together with the full-screen flag. NoteGeometry refreshes it from the live window, while
 * Remember writes it as it stands, so a caller that wants the current place saved calls
 * NoteGeometry first.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <stdexcept>
#include <vector>

#include "platform/Log.h"
#include "platform/WindowLayout.h"

namespace Platform::Sdl {

namespace {

constexpr Uint32 FULLSCREEN = SDL_WINDOW_FULLSCREEN_DESKTOP;

std::vector<WindowRect> UsableDisplays() {
    std::vector<WindowRect> out;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        // The full bounds serve when the usable area cannot be read; a display that gives neither
        // is left out of the list.
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0) out.push_back({r.x, r.y, r.w, r.h});
    }
    return out;
}

// The remembered window, or a portrait window centred on the first display.
WindowState StartState(Vec2 logical, const std::filesystem::path& file) {
    const std::vector<WindowRect> displays = UsableDisplays();
    if (!file.empty()) {
        std::string why;
        if (auto s = LoadWindowState(file, displays, why)) return *s;
        if (!why.empty()) Log::Warn("Window: {} is not used ({}); the window opens at its default size", file.string(), why);
    }
    // With no display listed, the logical screen size stands in for one.
    const WindowRect d = displays.empty() ? WindowRect{0, 0, static_cast<int>(logical.x), static_cast<int>(logical.y)}
                                          : displays.front();
    const Vec2 size = StartWindowSize({static_cast<float>(d.w), static_cast<float>(d.h)}, logical);
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    // Half of the spare space goes on each side: a 540 x 960 window on a 1920 x 1080 display at
    // 0,0 opens at 690,60.
    return {{d.x + (d.w - w) / 2, d.y + (d.h - h) / 2, w, h}, false};
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, Vec2 logical, std::filesystem::path stateFile)
    : m_stateFile(std::move(stateFile)) {
    const WindowState start = StartState(logical, m_stateFile);
    // Set from the start state because NoteGeometry skips a full-screen window: a run spent wholly
    // in full screen still has a windowed rectangle to save.
    m_windowed = start.rect;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (start.fullscreen) flags |= FULLSCREEN;
    m_window = SDL_CreateWindow(title.c_str(), start.rect.x, start.rect.y, start.rect.w, start.rect.h, flags);
    if (!m_window) throw std::runtime_error(std::string("SDL_CreateWindow: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(m_window, MIN_WINDOW_SIDE, MIN_WINDOW_SIDE);
}

SdlWindow::~SdlWindow() {
    // Both calls query the live window, so they come before it is destroyed.
    NoteGeometry();
    Remember();
    SDL_DestroyWindow(m_window);
}

// The desktop flag has two bits, one of them shared with SDL_WINDOW_FULLSCREEN, so the whole mask
// is compared instead of testing for non-zero.
bool SdlWindow::Fullscreen() const { return (SDL_GetWindowFlags(m_window) & FULLSCREEN) == FULLSCREEN; }

void SdlWindow::ToggleFullscreen() {
    // Taken before the switch, as the windowed rectangle can no longer be read once full screen is
    // on.
    NoteGeometry();
    if (SDL_SetWindowFullscreen(m_window, Fullscreen() ? 0 : FULLSCREEN) != 0)
        Log::Warn("Window: cannot switch full screen: {}", SDL_GetError());
}

Vec2 SdlWindow::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindow::NoteGeometry() {
    // Full screen and minimised sizes are not the window the player arranged.
    if (Fullscreen() || (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED)) return;
    WindowRect r;
    SDL_GetWindowPosition(m_window, &r.x, &r.y);
    SDL_GetWindowSize(m_window, &r.w, &r.h);
    // A smaller reading is dropped and the previous rectangle kept.
    if (r.w >= MIN_WINDOW_SIDE && r.h >= MIN_WINDOW_SIDE) m_windowed = r;
}

void SdlWindow::Remember() const {
    if (m_stateFile.empty()) return;
    std::string error;
    if (!SaveWindowState(m_stateFile, {m_windowed, Fullscreen()}, error))
        Log::Warn("Window: cannot write {}: {}", m_stateFile.string(), error);
}

}  // namespace Platform::Sdl
