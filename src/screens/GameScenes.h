// The game's scenes as code: the place where a designer's scene would be. Every object, panel, button
// and label is built and wired here; the app only registers the scenes and loads the first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Math.h"
#include "platform/World.h"
#include "ads/sdk/AdSdks.h"
#include "screens/GameSettings.h"

namespace Screens {

// Switches the command line can set.
struct LaunchOptions {
    bool devKeys = false;  // Space wins the game, C shows the dead-end popup
    bool testWin = false;  // the next move wins
    uint32_t deal = 0;     // the number of the first deal; 0: a fresh one
    GameSettings settings;
    AdSdk::AdSdks sdks;  // the ad and analytics SDKs of the run (the app owns them)
};

constexpr int LOADING_SCENE = 0;
constexpr int MAIN_SCENE = 1;
constexpr int FIRST_SCENE = LOADING_SCENE;

void RegisterScenes(Platform::World& world, const LaunchOptions& options);

// --- what the script driver reads of the game ---
// Adds the table and the screens to a state line.
void AddState(nlohmann::json& state);
// Screen points of things that are not buttons ("stock").
std::optional<Platform::Vec2> NamedPoint(const std::string& name);
// The centre of the part of card `code` that no other card covers.
std::optional<Platform::Vec2> CardPoint(int code);

}  // namespace Screens
