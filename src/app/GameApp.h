// The running game: the runtime, the SDL backend, the scenes, and the loop (a window in real time, or a
// script in game time).
#pragma once

#include <chrono>
#include <memory>

#include "app/Options.h"
#include "app/ScriptHost.h"
#include "platform/Backend.h"
#include "ads/sim/SimSdks.h"
#include "platform/Runtime.h"
#include "screens/GameSettings.h"

namespace App {

class GameApp : public ScriptHost {
public:
    explicit GameApp(const Options& options, const Screens::GameSettings& settings = {});
    ~GameApp() override;

    // Runs until the player quits or the script ends; returns the exit status.
    int Run();

    // For benchmarks: the runtime, and drawing the current frame whether or not it changed.
    Platform::Runtime& GetRuntime() { return *m_runtime; }
    void DrawNow();

    // ScriptHost
    void TouchDown(Platform::Vec2 p) override;
    void TouchMove(Platform::Vec2 p) override;
    void TouchUp() override;
    void KeyDown(const std::string& name) override;
    void StepFrame() override;
    void SetPaused(bool paused) override;
    bool Screenshot(const std::filesystem::path& file, std::string& error) override;
    nlohmann::json State() override;
    std::optional<Platform::Vec2> ControlCentre(const std::string& name) override;
    std::optional<Platform::Vec2> CardPoint(int code) override;
    std::string AdsCommand(const std::vector<std::string>& words) override;
    std::string Solve(double seconds, nlohmann::json& answer) override;
    bool QuitRequested() const override { return m_runtime->app.QuitRequested(); }

private:
    int RunWindow();
    int RunScript();
    // Draws when the picture changed since the last draw (a still table costs nothing); returns
    // whether it drew.
    bool DrawIfChanged();
    // A window shows 60 frames a second, with or without vsync: waits out the rest of this frame. A
    // picture that has stood still for a while is looked at half as often, and any input wakes it.
    void PaceFrame(bool still = false);
    // The simulated ad SDKs hear of the app's state and deliver their events, at the start of a frame.
    void PumpAds();

    Options m_options;
    std::unique_ptr<Platform::Runtime> m_runtime;
    std::unique_ptr<Platform::Backend> m_backend;
    // The desktop's ad, analytics and attribution SDKs; they outlive the world that uses them.
    std::unique_ptr<AdSim::SimSdks> m_ads;
    bool m_wasPaused = false;
    Platform::DrawList m_lastDrawn;
    bool m_drawnOnce = false;
    double m_startupMs = -1;
    std::chrono::steady_clock::time_point m_nextFrame;  // a window's next frame is due then
};

}  // namespace App
