// What the app loop needs from a platform backend: window events in, pictures out. The SDL backend
// is the only one; tests drive it headless.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/DrawList.h"
#include "platform/Math.h"

namespace Platform {

class Runtime;

struct BackendOptions {
    bool headless = false;
    Vec2 screen{600, 960};  // logical screen size in pixels; the window is scaled to show it whole
    std::string title = "Solitaire";
    // Where the window's place and size are remembered between runs; empty: not remembered.
    std::filesystem::path windowStateFile;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Turns pending window events into this frame's touches and keys, pause and quit requests.
    virtual void PumpEvents(Runtime& runtime) = 0;
    // Draws the list and shows it.
    virtual void Draw(const DrawList& list) = 0;
    // A window waits here for its next frame: until `deadline`, or sooner when it is asked to close,
    // or (`wakeOnInput`) when any input comes; otherwise input waits for the frame. Headless, game time
    // is virtual: no wait.
    virtual void WaitUntil(std::chrono::steady_clock::time_point deadline, bool wakeOnInput) = 0;
    // Starts sound: installs the backend's audio device into the runtime (silent when there is none).
    // Apart from the rest, so that the game can show its first frame before the mixer loads.
    virtual void OpenAudio(Runtime& runtime) = 0;
    // Starts opening text: installs the backend's text rasterizer into the runtime, which has none
    // before. Apart from the rest, so that a first frame without letters comes before the font
    // libraries load.
    virtual void OpenText(Runtime& runtime) = 0;
    // Headless: gives back the memory of the drawn pixels until a screenshot needs them again (it then
    // draws the last frame anew). A window keeps its pixels.
    virtual void DropFrame() = 0;
    // Writes the last drawn frame as a PNG, whole or not at all. Returns false with the reason on failure.
    virtual bool SaveScreenshot(const std::filesystem::path& file, std::string& error) = 0;
};

}  // namespace Platform
