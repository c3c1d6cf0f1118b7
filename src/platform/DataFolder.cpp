/*
 * Creates the data folder if needed, then takes an exclusive flock on a file inside it and holds
 * the descriptor in m_lock until destruction. Claim fails in two grades: an unusable or already
 * locked folder returns false with `error` set, while a lock that cannot be taken for another
 * reason returns true and leaves a warning.
 */
#include "platform/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace Platform {

namespace fs = std::filesystem;

namespace {

std::string Unlocked(const fs::path& lock, int why) {
    return fmt::format("DataFolder: cannot lock {}: {}; a second game on this folder would not be stopped",
                       lock.string(), std::strerror(why));
}

}  // namespace

DataFolder::~DataFolder() {
    if (m_lock >= 0) ::close(m_lock);  // closing the last descriptor releases the lock
}

bool DataFolder::Claim(const fs::path& folder, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::exists(status) && !fs::is_directory(status)) {
        error = fmt::format("data folder {}: it is a file, not a folder (choose another with --data-dir)",
                            folder.string());
        return false;
    }
    fs::create_directories(folder, ec);
    if (ec) {
        error = fmt::format("data folder {}: cannot create it: {} (choose another with --data-dir)", folder.string(),
                            ec.message());
        return false;
    }
    // The file stays behind when the game ends, yet a leftover one blocks nobody: the lock belongs
    // to the open descriptor, which the kernel closes even after a crash.
    const fs::path lock = folder / LOCK_FILE;
    // Non-blocking and no symlinks: a planted FIFO or link must not hang the start or redirect it.
    m_lock = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (m_lock < 0) {
        m_warning = Unlocked(lock, errno);
        return true;
    }
    while (::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Saved first, because close() may overwrite errno.
        const int why = errno;
        ::close(m_lock);
        m_lock = -1;
        // Another open descriptor holds the lock: the one flock failure that refuses the folder.
        if (why == EWOULDBLOCK) {
            error = fmt::format("data folder {} is in use by a running game (close it, or choose another folder "
                                "with --data-dir)",
                                folder.string());
            return false;
        }
        m_warning = Unlocked(lock, why);
        return true;
    }
    return true;
}

}  // namespace Platform
