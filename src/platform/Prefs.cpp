#include "platform/Prefs.h"

#include <fcntl.h>
#include <cstring>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

// Writes `text` to `path` so that a crash at any moment leaves the old file or the new one.
bool WriteAtomically(const fs::path& path, const std::string& text, std::string& error) {
    const fs::path tmp = path.string() + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + tmp.string() + ": " + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "cannot write " + tmp.string() + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        error = "cannot flush " + tmp.string() + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        error = "cannot rename " + tmp.string() + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    if (const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace

void Prefs::Open(const fs::path& folder) {
    m_values.clear();
    m_dirty = false;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Error("Prefs: cannot create the data folder {}: {}", folder.string(), ec.message());
    m_file = folder / "prefs.json";
    Load();
}

void Prefs::Load() {
    std::ifstream in(m_file, std::ios::binary);
    if (!in) return;  // first run
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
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

void Prefs::SetAside(const std::string& why) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path aside = m_file.string() + ".corrupt-" + std::to_string(stamp);
    std::error_code ec;
    // Never overwrite an earlier damaged file: it may be the only copy of someone's progress.
    for (int n = 1; fs::exists(aside, ec); ++n) aside = m_file.string() + ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
    fs::rename(m_file, aside, ec);
    if (ec)
        Log::Error("Prefs: {} is damaged ({}) and could not be moved aside: {}; starting with defaults",
                   m_file.string(), why, ec.message());
    else
        Log::Error("Prefs: {} is damaged ({}); kept it as {} and started with defaults", m_file.string(), why,
                   aside.string());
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
    if (m_file.empty()) {
        m_dirty = false;
        return true;
    }
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, v] : m_values) std::visit([&](auto& x) { doc[key] = x; }, v);
    std::string error;
    if (!WriteAtomically(m_file, doc.dump(2) + "\n", error)) {
        Log::Error("Prefs: {}; the change is kept in memory and saved again at the next change", error);
        m_failed = true;
        return false;
    }
    m_dirty = false;
    m_failed = false;
    return true;
}

}  // namespace Platform
