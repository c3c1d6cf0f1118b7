// The desktop stand-in for the ad mediation SDK: timed loads that fill at the simulator's rate, a
// full-screen interstitial and a bottom banner drawn over the game, and their events, all delivered
// on the main thread when the app pumps it.
#pragma once

#include "ads/AdSettings.h"
#include "ads/sdk/MediationSdk.h"
#include "ads/sim/AdCreatives.h"
#include "ads/sim/SimEvents.h"
#include "ads/sim/SimOutcome.h"

namespace AdSim {

class SimMediation : public AdSdk::MediationSdk {
public:
    static constexpr float INIT_DELAY = 0.5f;  // seconds of game time until the SDK reports it is ready

    // `settings` and `faults` belong to the caller and outlive this object.
    SimMediation(const Ads::SimSettings& settings, SimFaults& faults) : m_settings(settings), m_faults(faults) {}
    ~SimMediation() override;

    void SetClientSideCallbacks(bool enabled) override { m_clientSideCallbacks = enabled; }
    std::string AdvertiserId() override { return "00000000-0000-0000-0000-000000000000"; }
    void ValidateIntegration() override;
    std::string PluginVersion() override { return "sim-1.0"; }
    void SetMetaData(const std::string& key, const std::string& value) override;
    void Init(const std::string& appKey) override;
    void ShouldTrackNetworkState(bool track) override { m_trackNetwork = track; }
    void SetConsent(bool consent) override { m_consent = consent; }
    void OnApplicationPause(bool paused) override { m_paused = paused; }

    void LoadInterstitial() override;
    bool IsInterstitialReady() override { return m_interstitialReady; }
    void ShowInterstitial() override;

    void LoadBanner(AdSdk::BannerSize size, AdSdk::BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;

    // Delivers the events that are due.
    void Pump() { m_events.Pump(); }

    // What a test or script can ask.
    bool Initialized() const { return m_initialized; }
    bool InterstitialShowing() const;
    bool BannerShowing() const;
    int InterstitialsShown() const { return m_interstitialsShown; }
    int Impressions() const { return m_impressions; }
    int LoadsRequested() const { return m_loadsRequested; }

    // The same actions as the overlay's buttons.
    void CloseInterstitial();
    void ClickInterstitial();
    void ClickBanner();

private:
    AdSdk::AdInfo Info(const char* unit, const char* placement) const;
    AdSdk::AdInfo InterstitialInfo() const { return Info("interstitial", "DefaultInterstitial"); }
    AdSdk::AdInfo BannerInfo() const { return Info("banner", "DefaultBanner"); }
    void ReportImpression(const AdSdk::AdInfo& info);
    void ShowBannerIfWanted();
    void SetBannerShown(bool shown);
    // Queues a call of one of the game's handlers; the handler is read when the event is delivered.
    template <class Member, class... Args>
    void Raise(double delay, Member member, Args... args);

    const Ads::SimSettings& m_settings;
    SimFaults& m_faults;
    SimEvents m_events;
    bool m_clientSideCallbacks = false;
    bool m_trackNetwork = false;
    bool m_consent = false;
    bool m_paused = false;
    bool m_initialized = false;
    bool m_interstitialLoading = false;
    bool m_interstitialReady = false;
    bool m_bannerLoading = false;
    bool m_bannerLoaded = false;
    bool m_bannerHidden = false;     // a loaded banner shows unless the game hid it
    bool m_bannerImpressed = false;  // the loaded banner has reported its impression
    FullScreenPicturesFuture m_interstitialPictures;
    int m_interstitialsShown = 0;
    int m_impressions = 0;
    int m_loadsRequested = 0;
};

}  // namespace AdSim
