// The window's place and size between runs: `window.json` in the data folder, written whole or not at
// all, and read with checks, so that a damaged file or a place on a display that is gone gives the
// default window instead of a lost one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// A rectangle of the desktop in window coordinates (top-left corner and size).
struct WindowRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};
bool operator==(const WindowRect& a, const WindowRect& b);

struct WindowState {
    WindowRect rect;          // the window as it was last shown windowed
    bool fullscreen = false;  // it was left in full screen
};

inline constexpr const char* WINDOW_STATE_FILE = "window.json";

// The smallest and largest side a remembered window may have.
inline constexpr int MIN_WINDOW_SIDE = 100;
inline constexpr int MAX_WINDOW_SIDE = 16384;

// The stored state, if `file` holds one that fits on one of `displays` (their usable areas): its
// centre lies on that display and it is no larger. Anything else (no file, not a regular file, too
// large, not JSON, missing or wrong values, off every display) gives nothing; `why` then says what
// was wrong, empty when there simply was no file.
std::optional<WindowState> LoadWindowState(const std::filesystem::path& file, const std::vector<WindowRect>& displays,
                                           std::string& why);

// Writes `state` to `file` atomically. On failure returns false with the reason in `error`.
bool SaveWindowState(const std::filesystem::path& file, const WindowState& state, std::string& error);

}  // namespace Platform
