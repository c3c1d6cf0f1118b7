// Application services: screen size, the application identifier, internet reachability, opening an
// address in the browser, quitting, and the frame rate the game asks for.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace Platform {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Application {
public:
    Vec2 ScreenSize() const { return m_screen; }
    float ScreenWidth() const { return m_screen.x; }
    float ScreenHeight() const { return m_screen.y; }
    void SetScreenSize(Vec2 s) { m_screen = s; }

    const std::string& Identifier() const { return m_identifier; }
    void SetIdentifier(std::string id) { m_identifier = std::move(id); }

    Reachability InternetReachability() const { return m_reachability; }
    void SetReachability(Reachability r) { m_reachability = r; }

    // Opens only http and https addresses; anything else is refused and logged. Returns whether it
    // was handed to the system. Every address asked for is remembered, in order.
    bool OpenURL(const std::string& url);
    const std::vector<std::string>& Opened() const { return m_opened; }
    void SetUrlOpener(std::function<bool(const std::string&)> opener) { m_opener = std::move(opener); }

    void Quit() { m_quit = true; }
    bool QuitRequested() const { return m_quit; }

    // Run when the system is short of memory: each drops what it can make again.
    void AddLowMemoryHandler(std::function<void()> fn) { m_lowMemory.push_back(std::move(fn)); }
    void RunLowMemoryHandlers() const {
        for (const auto& fn : m_lowMemory) fn();
    }

    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int fps) { m_targetFrameRate = fps; }

private:
    Vec2 m_screen{600, 960};
    std::string m_identifier = APP_IDENTIFIER;
    Reachability m_reachability = Reachability::ViaLocalAreaNetwork;
    std::function<bool(const std::string&)> m_opener;
    std::vector<std::string> m_opened;
    std::vector<std::function<void()>> m_lowMemory;
    bool m_quit = false;
    int m_targetFrameRate = 60;
};

}  // namespace Platform
