/*
 * Writes a line to the record file for each start and each revenue report, within the call itself.
 * Start also calls the log delegate directly, so that delegate runs before Start returns, whereas
 * the session and attribution callbacks wait in m_events for a Pump after REPORT_DELAY.
 */
#include "ads/sim/SimAttribution.h"

namespace AdSim {

SimAttribution::SimAttribution(const std::filesystem::path& dataDir)
    : m_file(dataDir.empty() ? std::filesystem::path() : dataDir / FILE_NAME) {}

void SimAttribution::Start(const AdSdk::AttributionConfig& config) {
    const bool production = config.environment == AdSdk::Environment::Production;
    m_file.Append({{"kind", "start"}, {"appToken", config.appToken}, {"environment", production ? "production" : "sandbox"}});
    m_started = true;
    if (config.logDelegate) {
        config.logDelegate("[AdSim]: the desktop attribution simulator started; nothing is sent");
        config.logDelegate(production ? "[AdSim]: environment: production" : "[AdSim]: environment: sandbox");
    }
    // What the real SDK reports once its first session has gone through.
    m_events.After(REPORT_DELAY, [session = config.sessionSuccess, changed = config.attributionChanged] {
        // Both callbacks were copied when Start ran, so the caller's config need not live until
        // now. The session is reported before the attribution.
        if (session) session({"Session tracked (simulated)", std::nullopt, std::nullopt, std::nullopt});
        if (changed) changed({"Organic", "sim000", "Organic", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    });
}

void SimAttribution::TrackAdRevenue(const AdSdk::AdRevenue& revenue) {
    nlohmann::json record = {
        {"kind", "adRevenue"}, {"source", revenue.source}, {"revenue", revenue.revenue}, {"currency", revenue.currency}};
    // An optional field that is not set is left out of the record, not written as null.
    if (revenue.network) record["network"] = *revenue.network;
    if (revenue.unit) record["unit"] = *revenue.unit;
    if (revenue.placement) record["placement"] = *revenue.placement;
    m_file.Append(record);
}

}  // namespace AdSim
