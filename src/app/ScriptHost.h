// What the script driver drives: frames, touches and keys, screenshots and the state line. The game
// app implements it; tests may fake it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Math.h"

namespace App {

class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual void TouchDown(Platform::Vec2 p) = 0;
    virtual void TouchMove(Platform::Vec2 p) = 0;
    virtual void TouchUp() = 0;
    virtual void KeyDown(const std::string& name) = 0;
    // Runs one frame of 1/60 s of game time.
    virtual void StepFrame() = 0;
    virtual void SetPaused(bool paused) = 0;
    // Writes the screen as a PNG, whole or not at all; on failure `why` says why (the driver names the file).
    virtual bool Screenshot(const std::filesystem::path& file, std::string& why) = 0;
    virtual nlohmann::json State() = 0;
    // The centre of a named control when it is shown; "stock" names the stock pile.
    virtual std::optional<Platform::Vec2> ControlCentre(const std::string& name) = 0;
    // The centre of the part of a card that no other card covers, if any part shows.
    virtual std::optional<Platform::Vec2> CardPoint(int code) = 0;
    // Steers the simulated ad SDKs ("fill 0.5", "fail banner 3", ...); returns what is wrong, or nothing.
    virtual std::string AdsCommand(const std::vector<std::string>& /*words*/) { return "there are no ads to steer"; }
    // Solves the position on the table within `seconds` and fills `answer`; returns what is wrong (no
    // game on the screen), or nothing. Game time stands still meanwhile.
    virtual std::string Solve(double /*seconds*/, nlohmann::json& /*answer*/) { return "there is no game to solve"; }
    // The game asked to quit.
    virtual bool QuitRequested() const { return false; }
};

}  // namespace App
