// The data folder of one running game: checked (a folder, created if missing) and claimed with an
// advisory lock, so that a second game on the same folder is refused instead of racing the first.
#pragma once

#include <filesystem>
#include <string>

namespace Platform {

class DataFolder {
public:
    // The lock file inside the folder; its content does not matter, only who holds it.
    static constexpr const char* LOCK_FILE = "game.lock";

    DataFolder() = default;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    // Checks and creates `folder`, then locks it for as long as this object lives. Returns false
    // with a one-line `error` when the game must not start on it (not a folder, cannot be created,
    // in use by a running game). A folder that is only unwritable is still used, unlocked: then
    // Warning() says why, for the log.
    bool Claim(const std::filesystem::path& folder, std::string& error);
    const std::string& Warning() const { return m_warning; }

private:
    int m_lock = -1;
    std::string m_warning;
};

}  // namespace Platform
