// The per-build settings of the ads and the analytics, and of the desktop simulator behind their SDKs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Ads {

struct AdSettings {
    std::string sdkKeyIS;              // the mediation SDK's app key (no default in code: the settings file has it)
    int ADtimeNormal = 60;             // seconds of the interstitial pause
    int Timer_Resume = 60;             // seconds of the resume pause
    int AdSetting_Resume = 1;          // app-open ads on return allowed when > 0
    bool EnableLog = false;            // true turns the engine's log off
    std::string AD_UNIT_ADMOD = "NO";  // the app-open ad unit
    float stepTimeShowAds = 90;        // seconds of play between automatic interstitials, growing by one step
    std::string appToken;              // the attribution SDK's app token: 12 lower-case letters and digits
};

// How the desktop simulator behaves; scripts and tests may change it while the game runs.
struct SimSettings {
    double fillRate = 1;                    // share of loads that succeed, 0..1
    float loadDelay = 1;                    // seconds of game time a load takes
    std::optional<double> revenue = 0.0012; // what the impressions of interstitials and banners report (none: absent)
    int64_t paidMicros = 1234;              // what a shown app-open ad pays, in micro-units
    std::string paidCurrency = "EUR";
};

}  // namespace Ads
