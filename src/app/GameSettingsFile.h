// The per-build settings file (JSON): read and checked once, before any window opens. The file in
// the repository is built into the program; --config names another.
#pragma once

#include <filesystem>
#include <string>
#include <variant>

#include "screens/GameSettings.h"

namespace App {

// The settings, or one line that names the file, the key and what is allowed.
using SettingsResult = std::variant<Screens::GameSettings, std::string>;

SettingsResult ParseGameSettings(const std::string& text, const std::string& fileName);
// The built-in settings when `file` is empty.
SettingsResult LoadGameSettings(const std::filesystem::path& file);

}  // namespace App
