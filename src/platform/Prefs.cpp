#include "platform/Prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <chrono>

#include <nlohmann/json.hpp>

#include "platform/AtomicWrite.h"
#include "platform/Log.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

// What a node that is not a regular file is, for the log.
const char* Kind(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something other than a file";
}

}  // namespace

void Prefs::Open(const fs::path& folder) {
    m_values.clear();
    m_dirty = false;
    m_failed = false;
    m_memoryOnly = false;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Error("Prefs: cannot create the data folder {}: {}", folder.string(), ec.message());
    m_file = folder / "prefs.json";
    RemoveLeftovers();
    Load();
}

// A save that was killed between creating its temporary file and the rename leaves the file behind.
void Prefs::RemoveLeftovers() {
    const std::string prefix = m_file.filename().string() + TEMP_SUFFIX;
    std::error_code ec;
    for (fs::directory_iterator it(m_file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind(prefix, 0) != 0) continue;
        const fs::file_status st = it->symlink_status(ec);
        if (ec || !(fs::is_regular_file(st) || fs::is_symlink(st))) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError))
            Log::Info("Prefs: removed {}, left by a save that was interrupted", it->path().string());
        else if (removeError)
            Log::Warn("Prefs: cannot remove {}: {}", it->path().string(), removeError.message());
    }
}

// Reads the file only when it is a regular file no larger than MAX_FILE_BYTES. stat() looks at a FIFO
// or a device without opening it: opening a FIFO waits for a writer, and /dev/zero never ends.
void Prefs::Load() {
    struct stat st {};
    if (::stat(m_file.c_str(), &st) != 0) {
        if (errno != ENOENT) CannotRead(std::strerror(errno));
        return;  // first run (or a link to nothing, which the first save replaces)
    }
    if (!S_ISREG(st.st_mode)) {
        struct stat link {};
        const bool isLink = ::lstat(m_file.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
        return SetAside(std::string(isLink ? "it is a link to " : "it is ") + Kind(st.st_mode));
    }
    const std::string tooLarge = "it is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes";
    if (st.st_size > MAX_FILE_BYTES) return SetAside(tooLarge);
    // Non-blocking in case the file was swapped for a FIFO since the look above.
    const int fd = ::open(m_file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) CannotRead(std::strerror(errno));
        return;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return SetAside("it is not a regular file");
    }
    // Reads one byte past the limit to notice a file that grew since it was looked at.
    std::string text;
    char buffer[1 << 16];
    while (text.size() <= static_cast<size_t>(MAX_FILE_BYTES)) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int why = errno;
            ::close(fd);
            return CannotRead(std::strerror(why));
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    if (text.size() > static_cast<size_t>(MAX_FILE_BYTES)) return SetAside(tooLarge);
    Parse(text);
}

void Prefs::Parse(const std::string& text) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        SetAside("it is not a JSON object");
        return;
    }
    std::map<std::string, Value> values;
    for (auto& [key, v] : doc.items()) {
        if (v.is_number_integer() && v >= INT32_MIN && v <= INT32_MAX) {
            values[key] = v.get<int>();
        } else if (v.is_string()) {
            values[key] = v.get<std::string>();
        } else {
            SetAside("the value of \"" + key + "\" is neither a whole number nor a string");
            return;
        }
    }
    m_values = std::move(values);
}

// The file is there but this run may not read it: writing would replace progress it never saw.
void Prefs::CannotRead(const std::string& why) {
    m_memoryOnly = true;
    Log::Error("Prefs: cannot read {}: {}; this run keeps its preferences in memory and leaves the file as it is",
               m_file.string(), why);
}

void Prefs::SetAside(const std::string& why) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path aside = m_file.string() + ".corrupt-" + std::to_string(stamp);
    std::error_code ec;
    // Never overwrite an earlier damaged file: it may be the only copy of someone's progress.
    for (int n = 1; fs::exists(aside, ec); ++n) aside = m_file.string() + ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
    // rename() moves a symlink itself, never what it points to.
    fs::rename(m_file, aside, ec);
    if (ec) {
        // Saving would replace it: keep this run in memory instead.
        m_memoryOnly = true;
        Log::Error("Prefs: {} is damaged ({}) and could not be moved aside: {}; starting with defaults, kept in "
                   "memory only",
                   m_file.string(), why, ec.message());
    } else {
        Log::Error("Prefs: {} is damaged ({}); kept it as {} and started with defaults", m_file.string(), why,
                   aside.string());
    }
}

void Prefs::Changed() {
    m_dirty = true;
    m_failed = false;
}

int Prefs::GetInt(const std::string& key, int fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

void Prefs::SetInt(const std::string& key, int value) {
    auto it = m_values.find(key);
    if (it != m_values.end() && it->second == Value{value}) return;
    m_values[key] = value;
    Changed();
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    auto it = m_values.find(key);
    if (it != m_values.end() && it->second == Value{value}) return;
    m_values[key] = value;
    Changed();
}

void Prefs::DeleteKey(const std::string& key) {
    if (m_values.erase(key)) Changed();
}

void Prefs::DeleteAll() {
    if (m_values.empty()) return;
    m_values.clear();
    Changed();
}

bool Prefs::Save() {
    if (!m_dirty) return true;
    if (m_file.empty() || m_memoryOnly) {
        m_dirty = false;
        return true;
    }
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, v] : m_values) std::visit([&](auto& x) { doc[key] = x; }, v);
    std::string error;
    if (!WriteAtomically(m_file, doc.dump(2) + "\n", error)) {
        Log::Error("Prefs: cannot save {}: {}; the change is kept in memory and saved again at the next change", m_file.string(), error);
        m_failed = true;
        return false;
    }
    m_dirty = false;
    m_failed = false;
    return true;
}

}  // namespace Platform
