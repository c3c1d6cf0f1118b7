// Where the game keeps its preferences and log when the command line names no folder: the app's
// internal storage on Android, the XDG data folder elsewhere.
#pragma once

#include <filesystem>
#include <string>

namespace Platform::Sdl {

// Android: the folder SDL reports as the app's internal storage (the identifier is the package
// already). Elsewhere: $XDG_DATA_HOME/<identifier>, else ~/.local/share/<identifier>, else
// <current folder>/<identifier>.
std::filesystem::path StorageFolder(const std::string& identifier);

}  // namespace Platform::Sdl
