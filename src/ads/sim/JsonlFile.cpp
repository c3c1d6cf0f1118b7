#include "ads/sim/JsonlFile.h"

#include "platform/Log.h"

namespace AdSim {

void JsonlFile::Append(const nlohmann::json& record) {
    if (m_file.empty()) return;
    // Built before the lock: the dump is the slow part and needs no shared state.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::lock_guard lock(m_mutex);
    if (m_failed) return;
    if (!m_out.is_open()) m_out.open(m_file, std::ios::binary | std::ios::app);
    if (m_out.is_open()) {
        m_out.write(line.data(), static_cast<std::streamsize>(line.size()));
        m_out.flush();
    }
    if (!m_out.is_open() || !m_out) {
        m_failed = true;
        Platform::Log::Warn("AdSim: could not write {}; its records are dropped", m_file.string());
    }
}

}  // namespace AdSim
