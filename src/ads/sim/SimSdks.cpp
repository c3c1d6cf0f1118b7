/*
 * Builds the simulators around one owned copy of the settings and one tally of owed failures, and
 * passes each pump on to all four.
 */
#include "ads/sim/SimSdks.h"

namespace AdSim {

// Both ad simulators get m_settings, not the parameter, so later control calls reach them.
SimSdks::SimSdks(const Ads::SimSettings& settings, const std::filesystem::path& dataDir)
    : m_settings(settings),
      m_mediation(m_settings, m_faults),
      m_appOpen(m_settings, m_faults),
      m_analytics(dataDir),
      m_attribution(dataDir) {}

void SimSdks::Pump() {
    m_mediation.Pump();
    m_appOpen.Pump();
    m_attribution.Pump();
    m_analytics.Pump();
}

void SimSdks::SetPaid(int64_t micros, std::string currency) {
    m_settings.paidMicros = micros;
    m_settings.paidCurrency = std::move(currency);
}

}  // namespace AdSim
