// The one component that talks to the ad SDKs: interstitials with their pause, the banner, the app-open
// ad on return to the app with its own pause, and the revenue reports of every paid impression.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "ads/AdSettings.h"
#include "ads/sdk/AdSdks.h"
#include "framework/CallBack.h"
#include "platform/Component.h"

class AdsManager : public Platform::Component {
public:
    inline static AdsManager* Instance = nullptr;

    // --- per-build settings (Configure copies them in before the component is woken) ---
    std::string sdkKeyIS;
    int ADtimeNormal = 60;
    int Timer_Resume = 60;
    int AdSetting_Resume = 1;
    bool EnableLog = false;
    std::string AD_UNIT_ADMOD = "NO";

    // --- interstitials, banner and the two pauses ---
    int countLoadIntertitical = 0;
    int countAdsBanner = 0;
    bool isCanShowAD = true;
    bool isShowingIntertitial = false;
    bool isCanshowADReumseCheck = true;
    std::optional<RoutineId> coroutineADTime;
    std::optional<RoutineId> coroutineAOAResumeCheck;

    // --- the app-open ad ---
    std::shared_ptr<AdSdk::AppOpenAd> appOpenAd;
    bool isShowingAd = false;
    bool isResumeShowAD = false;

    AdsManager();
    ~AdsManager() override;

    // Both before the component is woken: the SDKs of this run (any may be null) and the settings.
    void SetSdks(const AdSdk::AdSdks& sdks) { m_sdks = sdks; }
    void Configure(const Ads::AdSettings& settings);

    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

    // --- interstitials and banner ---
    // Shows an interstitial when online, loaded and outside the pause; the callback runs once, right
    // after the show request, on every path.
    void ShowInterstitial(const BaseKestrel::CallBack& onStatusInterstitial);
    bool isInterstitialReady();
    void showBanner();
    void HideBanner();
    bool CheckedShowAD(bool isInGame) const { return isInGame || isCanShowAD; }
    void UpdateTimerCanShowADResumeWithAD();
    // The pause countdown: kind 1 runs the interstitial gate, 2 the resume gate, anything else none.
    Platform::Routine AOAResume(std::string log, int CanShowAdResume, float vaTimer);

    // --- the app-open ad ---
    void LoadAd();
    bool IsAdAvailable() const { return appOpenAd != nullptr; }
    void ShowAdIfAvailable();
    void DestroyAppOpenAd();
    bool isCheckCanShowADResume();
    void OnAppStateChanged(AdSdk::AppState state);

    // --- revenue reports ---
    void sendRevenueIronSourceToFirebase(const AdSdk::ImpressionData& impression);
    void sendRevenueToIronSourceAdjust(const AdSdk::ImpressionData& impression);
    void sendRevenueAdmodToFirebase(const AdSdk::AdValue& value);
    void sendRevenueAdmodToAdjust(const AdSdk::AdValue& value);

    // Writes state["ads"]: the flags and counters a script or test reads back.
    void AddState(nlohmann::json& state) const;

private:
    void InitAds();
    void InitializeIronSource();
    void InitializeBannerAds();
    void InitializeInterstitialAds();
    void LoadBanner();
    void LoadIntertitialIronSource();
    Platform::Routine ReloadInstertal();
    void UpdateTimerCanShowADIntertitial();
    void SetGate(int kind, bool open);

    // Event handlers, named after the mediation SDK's events.
    void SdkInitializationCompletedEvent();
    void ImpressionDataReadyEvent(const AdSdk::ImpressionData& impressionData);
    void BannerOnAdLoadedEvent(const AdSdk::AdInfo& adInfo);
    void BannerOnAdLoadFailedEvent(const AdSdk::AdError& error);
    void BannerOnAdClickedEvent(const AdSdk::AdInfo& adInfo);
    void BannerOnAdScreenPresentedEvent(const AdSdk::AdInfo& adInfo);
    void BannerOnAdScreenDismissedEvent(const AdSdk::AdInfo& adInfo);
    void BannerOnAdLeftApplicationEvent(const AdSdk::AdInfo& adInfo);
    void InterstitialOnAdReadyEvent(const AdSdk::AdInfo& adInfo);
    void InterstitialOnAdLoadFailed(const AdSdk::AdError& error);
    void InterstitialOnAdOpenedEvent(const AdSdk::AdInfo& adInfo);
    void InterstitialOnAdClickedEvent(const AdSdk::AdInfo& adInfo);
    void InterstitialOnAdShowSucceededEvent(const AdSdk::AdInfo& adInfo);
    void InterstitialOnAdShowFailedEvent(const AdSdk::AdError& error, const AdSdk::AdInfo& adInfo);
    void InterstitialOnAdClosedEvent(const AdSdk::AdInfo& adInfo);

    // App-open ad: the load's answer and the events of the held ad.
    void OnAppOpenAdLoaded(std::shared_ptr<AdSdk::AppOpenAd> ad, const std::optional<AdSdk::AdError>& error);
    void AttachAppOpenHandlers(AdSdk::AppOpenAd& ad);

    // The SDK of each kind, or null after one warning line naming what is missing.
    AdSdk::MediationSdk* Mediation();
    AdSdk::AppOpenSdk* AppOpen();
    AdSdk::AnalyticsSdk* Analytics();
    AdSdk::AttributionSdk* Attribution();
    template <class Sdk>
    Sdk* Checked(Sdk* sdk, bool& warned, const char* what);

    // Wraps a handler given to an SDK so that it does nothing once this component is gone: the SDKs
    // outlive every scene and may answer late.
    template <class F>
    auto Guarded(F fn);

    AdSdk::AdSdks m_sdks;
    bool m_warnedMediation = false;
    bool m_warnedAppOpen = false;
    bool m_warnedAnalytics = false;
    bool m_warnedAttribution = false;
    std::shared_ptr<int> m_alive;  // expires with this component
};

template <class F>
auto AdsManager::Guarded(F fn) {
    return [alive = std::weak_ptr<int>(m_alive), fn = std::move(fn)](auto&&... args) {
        if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
    };
}
