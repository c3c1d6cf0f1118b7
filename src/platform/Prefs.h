// The preference store: ints and strings by key, kept in one JSON file (prefs.json) in the data
// folder. Changes are saved by the end of their frame through a temporary file, fsync and an atomic
// rename, so a crash leaves the old file or the new one, never a torn one. A damaged file is moved
// aside as prefs.json.corrupt-<time> and the store starts empty.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Platform {

class Prefs {
public:
    using Value = std::variant<int, std::string>;

    // Without a folder the store lives in memory only.
    void Open(const std::filesystem::path& folder);
    const std::filesystem::path& File() const { return m_file; }

    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const { return m_values.count(key) != 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file now if anything changed since the last save. Returns false when the write
    // failed (the error is logged and the change stays pending).
    bool Save();
    bool Dirty() const { return m_dirty; }
    // Changed and worth a try at the end of the frame: after a failed write the store waits for the
    // next change (or an explicit Save at pause and quit) instead of failing again every frame.
    bool SaveDue() const { return m_dirty && !m_failed; }

    const std::map<std::string, Value>& All() const { return m_values; }

private:
    void Load();
    void Changed();
    void SetAside(const std::string& why);

    std::filesystem::path m_file;
    std::map<std::string, Value> m_values;
    bool m_dirty = false;
    bool m_failed = false;
};

}  // namespace Platform
