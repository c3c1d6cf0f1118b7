// The desktop stand-in for the analytics SDK: the dependency check answers on a thread of its own,
// as the real one does, started at the next pump (a check asked for while the first frame is made
// starts no thread before that frame), and every event and collection switch is recorded in
// analytics.jsonl.
#pragma once

#include <filesystem>
#include <functional>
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

    // `done` runs on a worker thread with Available, started at the next Pump (or Shutdown).
    void CheckAndFixDependenciesAsync(std::function<void(AdSdk::DependencyStatus)> done) override;
    // Starts the answers asked for since the last pump; called before every frame.
    void Pump();
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const std::vector<AdSdk::Parameter>& parameters = {}) override;

    // Waits for every dependency answer still running; none is left behind at exit.
    void Shutdown();
    // Answers asked for and not yet joined.
    size_t RunningThreads() const;
    const std::filesystem::path& File() const { return m_file.Path(); }

private:
    JsonlFile m_file;
    void StartPending();  // with m_threadsMutex held

    mutable std::mutex m_threadsMutex;
    std::vector<std::function<void(AdSdk::DependencyStatus)>> m_pending;
    std::vector<std::thread> m_threads;
};

}  // namespace AdSim
