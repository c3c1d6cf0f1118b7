// The preference store: ints and strings by key, kept in one JSON file (prefs.json) in the data
// folder. Changes are saved by the end of their frame through a temporary file, fsync and an atomic
// rename, so a crash leaves the old file or the new one, never a torn one; every write has a temporary
// name of its own, so that two writers cannot mix theirs. A damaged file (also anything that is not a
// regular file, or one larger than MAX_FILE_BYTES) is moved aside as prefs.json.corrupt-<time> and the
// store starts empty. A file that exists but cannot be read is left alone and the store stays in memory.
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

    // Far above anything the game writes (a few kB); a larger file is not ours.
    static constexpr long long MAX_FILE_BYTES = 1 << 20;

    // Without a folder the store lives in memory only. Temporary files that an interrupted save left
    // are removed, so the caller must have the folder to itself (see DataFolder).
    void Open(const std::filesystem::path& folder);
    const std::filesystem::path& File() const { return m_file; }
    // True when the file could not be read: this run keeps its changes in memory and never writes it.
    bool MemoryOnly() const { return m_memoryOnly; }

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
    void Parse(const std::string& text);
    void RemoveLeftovers();
    void CannotRead(const std::string& why);
    void Changed();
    void SetAside(const std::string& why);

    std::filesystem::path m_file;
    std::map<std::string, Value> m_values;
    bool m_dirty = false;
    bool m_failed = false;
    bool m_memoryOnly = false;
};

}  // namespace Platform
