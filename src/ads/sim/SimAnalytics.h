// The desktop stand-in for the analytics SDK: the dependency check answers on a thread of its own,
// as the real one does, and every event and collection switch is recorded in analytics.jsonl.
#pragma once

#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "ads/sdk/AnalyticsSdk.h"
#include "ads/sim/JsonlFile.h"

namespace AdSim {

class SimAnalytics : public AdSdk::AnalyticsSdk {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    // Records go to FILE_NAME in `dataDir`; none are kept when it is empty.
    explicit SimAnalytics(const std::filesystem::path& dataDir);
    ~SimAnalytics() override { Shutdown(); }

    // `done` runs on a worker thread with Available.
    void CheckAndFixDependenciesAsync(std::function<void(AdSdk::DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const std::vector<AdSdk::Parameter>& parameters = {}) override;

    // Waits for every dependency answer still running; none is left behind at exit.
    void Shutdown();
    // Answers started and not yet joined.
    size_t RunningThreads() const;
    const std::filesystem::path& File() const { return m_file.Path(); }

private:
    JsonlFile m_file;
    mutable std::mutex m_threadsMutex;
    std::vector<std::thread> m_threads;
};

}  // namespace AdSim
