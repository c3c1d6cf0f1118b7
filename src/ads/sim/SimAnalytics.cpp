/*
 * Records events as JSON lines straight away, and answers dependency checks in two steps: a
 * request waits in m_pending until Pump or Shutdown turns it into a thread, which stays in
 * m_threads until Shutdown joins it. m_threadsMutex guards both lists; the record file has a lock
 * of its own.
 */
#include "ads/sim/SimAnalytics.h"

#include <type_traits>

namespace AdSim {

namespace {

// An empty folder must stay an empty path: joined with the name it would become a relative path,
// and records would land in the working directory.
std::filesystem::path RecordFile(const std::filesystem::path& dataDir, const char* name) {
    return dataDir.empty() ? std::filesystem::path() : dataDir / name;
}

nlohmann::json ParameterJson(const AdSdk::Parameter& p) {
    return std::visit(
        [&](const auto& v) {
            const bool text = std::is_same_v<std::decay_t<decltype(v)>, std::string>;
            return nlohmann::json{{"name", p.name}, {"type", text ? "string" : "double"}, {"value", v}};
        },
        p.value);
}

}  // namespace

SimAnalytics::SimAnalytics(const std::filesystem::path& dataDir)
    : m_file(RecordFile(dataDir, FILE_NAME)) {}

void SimAnalytics::CheckAndFixDependenciesAsync(std::function<void(AdSdk::DependencyStatus)> done) {
    std::lock_guard lock(m_threadsMutex);
    m_pending.push_back(std::move(done));
}

void SimAnalytics::Pump() {
    std::lock_guard lock(m_threadsMutex);
    StartPending();
}

void SimAnalytics::StartPending() {
    for (auto& done : m_pending)
        m_threads.emplace_back([done = std::move(done)] {
            if (done) done(AdSdk::DependencyStatus::Available);
        });
    m_pending.clear();
}

void SimAnalytics::SetAnalyticsCollectionEnabled(bool enabled) { m_file.Append({{"collection", enabled}}); }

void SimAnalytics::LogEvent(const std::string& name, const std::vector<AdSdk::Parameter>& parameters) {
    // Made an array explicitly, so that an event without parameters is written with [] and not
    // null.
    nlohmann::json params = nlohmann::json::array();
    for (const auto& p : parameters) params.push_back(ParameterJson(p));
    m_file.Append({{"event", name}, {"params", params}});
}

void SimAnalytics::Shutdown() {
    std::vector<std::thread> threads;
    {
        // Joined outside the lock: an answer may itself ask for another check.
        std::lock_guard lock(m_threadsMutex);
        StartPending();  // an answer asked for is given, even at the end
        threads.swap(m_threads);
    }
    for (auto& t : threads) t.join();
}

size_t SimAnalytics::RunningThreads() const {
    std::lock_guard lock(m_threadsMutex);
    // A thread whose answer has already returned still counts here until Shutdown joins it.
    return m_pending.size() + m_threads.size();
}

}  // namespace AdSim
