// A record file of one JSON object a line, appended to from any thread. Each line is written whole
// and flushed at once, so that a reader (or a crash) sees only complete lines.
#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

namespace AdSim {

class JsonlFile {
public:
    // An empty path keeps no records (a game without a data folder).
    explicit JsonlFile(std::filesystem::path file) : m_file(std::move(file)) {}

    void Append(const nlohmann::json& record);
    const std::filesystem::path& Path() const { return m_file; }

private:
    std::filesystem::path m_file;
    std::mutex m_mutex;
    std::ofstream m_out;
    bool m_failed = false;  // reported once; later records are dropped rather than failing every time
};

}  // namespace AdSim
