// The desktop stand-in for the attribution SDK: it records its start and every ad-revenue record in
// attribution.jsonl, tells its log delegate that it started, and reports a first session and an
// attribution a moment later, all on the main thread when the app pumps it. Nothing leaves the machine.
#pragma once

#include <filesystem>

#include "ads/sdk/AttributionSdk.h"
#include "ads/sim/JsonlFile.h"
#include "ads/sim/SimEvents.h"

namespace AdSim {

class SimAttribution : public AdSdk::AttributionSdk {
public:
    static constexpr const char* FILE_NAME = "attribution.jsonl";
    static constexpr float REPORT_DELAY = 1;  // seconds of game time from the start to the first reports

    // Records go to FILE_NAME in `dataDir`; none are kept when it is empty.
    explicit SimAttribution(const std::filesystem::path& dataDir);

    void Start(const AdSdk::AttributionConfig& config) override;
    void TrackAdRevenue(const AdSdk::AdRevenue& revenue) override;

    void Pump() { m_events.Pump(); }
    bool Started() const { return m_started; }
    const std::filesystem::path& File() const { return m_file.Path(); }

private:
    JsonlFile m_file;
    SimEvents m_events;
    bool m_started = false;
};

}  // namespace AdSim
