// The four simulated SDKs of a desktop run, with the controls scripts and tests use to steer them.
// The app makes one, hands Sdks() to the game, and calls Pump() before every frame so that their
// events reach the game on the main thread at the start of a frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "ads/AdSettings.h"
#include "ads/sdk/AdSdks.h"
#include "ads/sim/SimAnalytics.h"
#include "ads/sim/SimAppOpen.h"
#include "ads/sim/SimAttribution.h"
#include "ads/sim/SimMediation.h"
#include "ads/sim/SimOutcome.h"

namespace AdSim {

class SimSdks {
public:
    // Records go to `dataDir` (none when it is empty).
    SimSdks(const Ads::SimSettings& settings, const std::filesystem::path& dataDir);
    SimSdks(const SimSdks&) = delete;
    SimSdks& operator=(const SimSdks&) = delete;

    AdSdk::AdSdks Sdks() { return {&m_mediation, &m_appOpen, &m_analytics, &m_attribution}; }
    void Pump();

    // --- controls ---
    void SetFillRate(double rate) { m_settings.fillRate = rate; }
    void SetLoadDelay(float seconds) { m_settings.loadDelay = seconds; }
    void FailNextLoads(SimAdKind kind, int n) { m_faults.FailNextLoads(kind, n); }
    void FailNextShows(SimAdKind kind, int n) { m_faults.FailNextShows(kind, n); }
    void SetRevenue(std::optional<double> revenue) { m_settings.revenue = revenue; }
    void SetPaid(int64_t micros, std::string currency);

    // --- counters ---
    int InterstitialsShown() const { return m_mediation.InterstitialsShown(); }
    int AppOpensShown() const { return m_appOpen.Shown(); }
    // Every impression reported so far: interstitials, banners and app-open ads.
    int Impressions() const { return m_mediation.Impressions() + m_appOpen.Impressions(); }
    // Whether the banner is on screen now.
    bool BannerShown() const { return m_mediation.BannerShowing(); }

    // Joins the analytics thread; call before the app ends (the destructor does it too).
    void Shutdown() { m_analytics.Shutdown(); }

    const Ads::SimSettings& Settings() const { return m_settings; }
    SimMediation& Mediation() { return m_mediation; }
    SimAppOpen& AppOpen() { return m_appOpen; }
    SimAnalytics& Analytics() { return m_analytics; }
    SimAttribution& Attribution() { return m_attribution; }

private:
    Ads::SimSettings m_settings;  // before the simulators, which keep a reference to it
    SimFaults m_faults;
    SimMediation m_mediation;
    SimAppOpen m_appOpen;
    SimAnalytics m_analytics;
    SimAttribution m_attribution;
};

}  // namespace AdSim
