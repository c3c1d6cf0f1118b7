// The orchestrator's start-up, interstitials, banner and pause countdowns.
#include "ads/AdsManager.h"

#include <nlohmann/json.hpp>

#include "ads/BoolText.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

using Platform::Log::Error;
using Platform::Log::Info;

namespace {
// These values are the kinds that AOAResume takes as its public parameter, so callers that pass 1
// or 2 depend on them.
constexpr int GATE_INTERSTITIAL = 1;
constexpr int GATE_RESUME = 2;

// Anything but NotReachable counts as online; whether an ad server answers is not tested.
bool IsConnectionNetwork() {
    return Platform::Runtime::Get().app.InternetReachability() != Platform::Reachability::NotReachable;
}
}  // namespace

// The integer's value is never read; its lifetime is what counts. Handlers wrapped by Guarded hold
// a weak pointer to it and do nothing once it has expired.
AdsManager::AdsManager() : m_alive(std::make_shared<int>(0)) {}

// The comparison matters when a duplicate is destroyed: it must not clear the pointer to the
// surviving component.
AdsManager::~AdsManager() {
    if (Instance == this) Instance = nullptr;
}

// Has to run before Awake, which reads EnableLog and passes sdkKeyIS and AD_UNIT_ADMOD's component
// on to start-up. The values are copied, so later changes to the settings object have no effect
// here.
void AdsManager::Configure(const Ads::AdSettings& settings) {
    sdkKeyIS = settings.sdkKeyIS;
    ADtimeNormal = settings.ADtimeNormal;
    Timer_Resume = settings.Timer_Resume;
    AdSetting_Resume = settings.AdSetting_Resume;
    EnableLog = settings.EnableLog;
    AD_UNIT_ADMOD = settings.AD_UNIT_ADMOD;
}

// Returns the pointer unchanged, null included, so callers still have to test it. Each SDK has its
// own flag, which limits the warning to one line per kind however often the SDK is asked for.
template <class Sdk>
Sdk* AdsManager::Checked(Sdk* sdk, bool& warned, const char* what) {
    if (!sdk && !warned) {
        warned = true;
        Platform::Log::Warn("AdsManager : no {} SDK in this run; its part of the ads is off", what);
    }
    return sdk;
}

AdSdk::MediationSdk* AdsManager::Mediation() { return Checked(m_sdks.mediation, m_warnedMediation, "mediation"); }
AdSdk::AppOpenSdk* AdsManager::AppOpen() { return Checked(m_sdks.appOpen, m_warnedAppOpen, "app-open ad"); }
AdSdk::AnalyticsSdk* AdsManager::Analytics() { return Checked(m_sdks.analytics, m_warnedAnalytics, "analytics"); }
AdSdk::AttributionSdk* AdsManager::Attribution() {
    return Checked(m_sdks.attribution, m_warnedAttribution, "attribution");
}

// --- creation and start-up ---

void AdsManager::Awake() {
    // EnableLog names a build that must stay silent, so true switches the log off.
    Platform::Log::SetEnabled(!EnableLog);
    if (!Instance) {
        Info("AdsManager : Instance == null");
        gameObject().DontDestroyOnLoad();
        Instance = this;
    } else if (Instance != this) {
        Info("AdsManager : Instance != this");
        // The duplicate returns before InitAds, so the SDKs are not initialized a second time with
        // handlers that belong to a dying component.
        gameObject().Destroy();
        return;
    }
    InitAds();
}

void AdsManager::InitAds() {
    // The two SDKs start independently: without an app-open SDK this block is skipped and
    // mediation still starts.
    if (auto* sdk = AppOpen()) {
        sdk->SetiOSAppPauseOnBackground(true);
        // The first app-open load waits for the SDK to report that it is initialized.
        sdk->Initialize(Guarded([this] { LoadAd(); }));
        sdk->appStateChanged = Guarded([this](AdSdk::AppState state) { OnAppStateChanged(state); });
    }
    Error("AdsManager : Start");
    countLoadIntertitical = 0;
    InitializeIronSource();
}

void AdsManager::InitializeIronSource() {
    auto* sdk = Mediation();
    if (!sdk) return;
    Info("AdsManager : InitializeIronSource");
    sdk->SetClientSideCallbacks(true);
    Info("AdsManager : advertiser id {}", sdk->AdvertiserId());
    sdk->ValidateIntegration();
    Info("AdsManager : plugin version {}", sdk->PluginVersion());
    sdk->SetMetaData("do_not_sell", "false");
    sdk->SetMetaData("Facebook_IS_CacheFlag", "IMAGE");
    sdk->Init(sdkKeyIS);
    sdk->ShouldTrackNetworkState(true);
    sdk->SetConsent(true);
}

void AdsManager::OnEnable() {
    auto* sdk = Mediation();
    // Each event is a single slot filled by assignment, so a duplicate component that got this far
    // would replace the surviving one's handlers.
    if (!sdk || Instance != this) return;
    sdk->events.impressionDataReady = Guarded([this](const AdSdk::ImpressionData& d) { ImpressionDataReadyEvent(d); });
    InitializeBannerAds();
    InitializeInterstitialAds();
    sdk->events.sdkInitializationCompleted = Guarded([this] { SdkInitializationCompletedEvent(); });
}

void AdsManager::InitializeBannerAds() {
    // Used without a null test because OnEnable, the caller, has already returned if there is no
    // mediation SDK. The same holds for the interstitial handlers.
    auto& e = m_sdks.mediation->events;
    e.bannerLoaded = Guarded([this](const AdSdk::AdInfo& i) { BannerOnAdLoadedEvent(i); });
    e.bannerLoadFailed = Guarded([this](const AdSdk::AdError& err) { BannerOnAdLoadFailedEvent(err); });
    e.bannerClicked = Guarded([this](const AdSdk::AdInfo& i) { BannerOnAdClickedEvent(i); });
    e.bannerScreenPresented = Guarded([this](const AdSdk::AdInfo& i) { BannerOnAdScreenPresentedEvent(i); });
    e.bannerScreenDismissed = Guarded([this](const AdSdk::AdInfo& i) { BannerOnAdScreenDismissedEvent(i); });
    e.bannerLeftApplication = Guarded([this](const AdSdk::AdInfo& i) { BannerOnAdLeftApplicationEvent(i); });
}

void AdsManager::InitializeInterstitialAds() {
    LoadIntertitialIronSource();
    auto& e = m_sdks.mediation->events;
    e.interstitialReady = Guarded([this](const AdSdk::AdInfo& i) { InterstitialOnAdReadyEvent(i); });
    e.interstitialLoadFailed = Guarded([this](const AdSdk::AdError& err) { InterstitialOnAdLoadFailed(err); });
    e.interstitialOpened = Guarded([this](const AdSdk::AdInfo& i) { InterstitialOnAdOpenedEvent(i); });
    e.interstitialClicked = Guarded([this](const AdSdk::AdInfo& i) { InterstitialOnAdClickedEvent(i); });
    e.interstitialShowSucceeded = Guarded([this](const AdSdk::AdInfo& i) { InterstitialOnAdShowSucceededEvent(i); });
    e.interstitialShowFailed = Guarded([this](const AdSdk::AdError& err, const AdSdk::AdInfo& i) {
        InterstitialOnAdShowFailedEvent(err, i);
    });
    e.interstitialClosed = Guarded([this](const AdSdk::AdInfo& i) { InterstitialOnAdClosedEvent(i); });
}

// The banner's first request is made here. The interstitial request is repeated, and is dropped if
// one is already loaded.
void AdsManager::SdkInitializationCompletedEvent() {
    Info("AdsManager : I got SdkInitializationCompletedEvent");
    LoadBanner();
    LoadIntertitialIronSource();
}

void AdsManager::OnApplicationPause(bool paused) {
    if (auto* sdk = Mediation()) sdk->OnApplicationPause(paused);
}

// --- banner ---

void AdsManager::LoadBanner() {
    if (auto* sdk = Mediation()) sdk->LoadBanner(AdSdk::BannerSize::Smart, AdSdk::BannerPosition::Bottom);
}

void AdsManager::showBanner() {
    auto* sdk = Mediation();
    if (!sdk) return;
    sdk->DisplayBanner();
    Error("showBanner");
    // Offline, the banner is hidden again right after the display request, so the call ends with
    // it hidden.
    if (!IsConnectionNetwork()) HideBanner();
}

void AdsManager::HideBanner() {
    if (auto* sdk = Mediation()) sdk->HideBanner();
}

void AdsManager::BannerOnAdLoadedEvent(const AdSdk::AdInfo& adInfo) {
    Info("AdsManager : I got BannerOnAdLoadedEvent With AdInfo {}", adInfo.ToString());
    // Failures are counted since the last success: after this reset the next failure counts as 1
    // and gets its retries again.
    countAdsBanner = 0;
}

void AdsManager::BannerOnAdLoadFailedEvent(const AdSdk::AdError& error) {
    Info("AdsManager : I got BannerOnAdLoadFailedEvent With Error {}", error.ToString());
    // The first load and two retries; after that the run goes without a banner.
    if (++countAdsBanner <= 2) LoadBanner();
}

void AdsManager::BannerOnAdClickedEvent(const AdSdk::AdInfo& adInfo) {
    Info("AdsManager : I got BannerOnAdClickedEvent With AdInfo {}", adInfo.ToString());
}

void AdsManager::BannerOnAdScreenPresentedEvent(const AdSdk::AdInfo& adInfo) {
    Info("AdsManager : I got BannerOnAdScreenPresentedEvent With AdInfo {}", adInfo.ToString());
}

void AdsManager::BannerOnAdScreenDismissedEvent(const AdSdk::AdInfo& adInfo) {
    Info("AdsManager : I got BannerOnAdScreenDismissedEvent With AdInfo {}", adInfo.ToString());
}

void AdsManager::BannerOnAdLeftApplicationEvent(const AdSdk::AdInfo& adInfo) {
    Info("AdsManager : I got BannerOnAdLeftApplicationEvent With AdInfo {}", adInfo.ToString());
}

// --- interstitials ---

bool AdsManager::isInterstitialReady() {
    auto* sdk = Mediation();
    return sdk && sdk->IsInterstitialReady();
}

void AdsManager::LoadIntertitialIronSource() {
    // Never a second load request for an interstitial that is already there.
    if (auto* sdk = Mediation(); sdk && !sdk->IsInterstitialReady()) sdk->LoadInterstitial();
}

// Waiting a frame moves the new request out of the SDK callback that started this routine.
Platform::Routine AdsManager::ReloadInstertal() {
    co_await Platform::NextFrame{};
    LoadIntertitialIronSource();
}

// Showing needs a connection, a loaded ad and an open gate. If the ad is missing, a load is
// requested for a later call and nothing shows now; if the gate is closed, the loaded ad is kept;
// offline, neither happens.
void AdsManager::ShowInterstitial(const BaseKestrel::CallBack& onStatusInterstitial) {
    Error("showIntertital 00");
    if (IsConnectionNetwork()) {
        if (isInterstitialReady()) {
            Error("showIntertital now");
            if (isCanShowAD) {
                // Set first: a show that fails at once must find the flag set to clear it.
                isShowingIntertitial = true;
                // The pointer is known to be non-null here, since isInterstitialReady returns
                // false without an SDK.
                m_sdks.mediation->ShowInterstitial();
            }
        } else {
            LoadIntertitialIronSource();
        }
    }
    if (!onStatusInterstitial.Empty()) onStatusInterstitial();
}

void AdsManager::InterstitialOnAdReadyEvent(const AdSdk::AdInfo& adInfo) {
    Info("AdsManager : I got InterstitialOnAdReadyEvent With AdInfo {}", adInfo.ToString());
    countLoadIntertitical = 0;
}

void AdsManager::InterstitialOnAdLoadFailed(const AdSdk::AdError& error) {
    Info("AdsManager : I got InterstitialOnAdLoadFailed With Error {}", error.ToString());
    // Two retries; later requests, show failures and closes load again.
    if (++countLoadIntertitical <= 2) StartRoutine(ReloadInstertal());
}

void AdsManager::InterstitialOnAdOpenedEvent(const AdSdk::AdInfo& adInfo) {
    Info("AdsManager : I got InterstitialOnAdOpenedEvent With AdInfo {}", adInfo.ToString());
    isShowingIntertitial = true;
}

// A click restarts both pauses and the close restarts them again, so the wait runs from the last
// of these events. With a period of 60, a click at second 0 and a close at second 10 reopen the
// gate at about second 69.
void AdsManager::InterstitialOnAdClickedEvent(const AdSdk::AdInfo& adInfo) {
    Info("AdsManager : I got InterstitialOnAdClickedEvent With AdInfo {}", adInfo.ToString());
    UpdateTimerCanShowADIntertitial();
    UpdateTimerCanShowADResumeWithAD();
}

void AdsManager::InterstitialOnAdShowSucceededEvent(const AdSdk::AdInfo& adInfo) {
    Info("AdsManager : I got InterstitialOnAdShowSucceededEvent With AdInfo {}", adInfo.ToString());
}

void AdsManager::InterstitialOnAdShowFailedEvent(const AdSdk::AdError& error, const AdSdk::AdInfo& adInfo) {
    Info("AdsManager : I got InterstitialOnAdShowFailedEvent With Error {} And AdInfo {}", error.ToString(),
         adInfo.ToString());
    // Neither pause is started, so a failed show costs no waiting time and the next request may
    // try at once.
    isShowingIntertitial = false;
    LoadIntertitialIronSource();
}

void AdsManager::InterstitialOnAdClosedEvent(const AdSdk::AdInfo& adInfo) {
    Info("AdsManager : I got InterstitialOnAdClosedEvent With AdInfo {}", adInfo.ToString());
    StartRoutine(ReloadInstertal());
    UpdateTimerCanShowADIntertitial();
    UpdateTimerCanShowADResumeWithAD();
    isShowingIntertitial = false;
}

// --- the two pauses ---

void AdsManager::UpdateTimerCanShowADIntertitial() {
    isCanShowAD = false;
    // An older countdown left running would open the gate before the new period is over. The id
    // stays set after a countdown ends, so the routine stopped here may already have finished.
    if (coroutineADTime) {
        StopRoutine(*coroutineADTime);
        coroutineADTime.reset();
    }
    coroutineADTime = StartRoutine(AOAResume("ShowADIntertitial", GATE_INTERSTITIAL, static_cast<float>(ADtimeNormal)));
    Error("UpdateTimerCanShowADIntertitial");
}

void AdsManager::UpdateTimerCanShowADResumeWithAD() {
    // Follows the same steps as the interstitial pause, but with its own flag, routine id and
    // period, so neither countdown disturbs the other.
    isCanshowADReumseCheck = false;
    if (coroutineAOAResumeCheck) {
        StopRoutine(*coroutineAOAResumeCheck);
        coroutineAOAResumeCheck.reset();
    }
    coroutineAOAResumeCheck =
        StartRoutine(AOAResume("ResumeIntertitial", GATE_RESUME, static_cast<float>(Timer_Resume)));
    Error("UpdateTimerCanShowADResumeIntertitial");
}

void AdsManager::SetGate(int kind, bool open) {
    if (kind == GATE_RESUME)
        isCanshowADReumseCheck = open;
    else if (kind == GATE_INTERSTITIAL)
        isCanShowAD = open;
}

// The text is taken by value because the routine outlives the call, and a reference to a temporary
// would dangle after the first wait. With vaTimer 3 the steps leave 2, 1 and 0; the gate opens at
// 0, after two waits, and one more wait follows before the routine ends.
Platform::Routine AdsManager::AOAResume(std::string log, int CanShowAdResume, float vaTimer) {
    SetGate(CanShowAdResume, false);
    float timeWaiting = vaTimer;
    const Platform::WaitSeconds oneSecond{1};
    // The first step counts down without waiting, so a period of N seconds reopens the gate after
    // N - 1 seconds, and a period of 1 within the call that closed it.
    while (timeWaiting > 0) {
        timeWaiting -= 1;
        if (timeWaiting <= 0) SetGate(CanShowAdResume, true);
        Error("ADTIME Resume --- {}:{}", log, timeWaiting);
        co_await oneSecond;
    }
    co_await Platform::NextFrame{};
}

// --- impressions and state ---

void AdsManager::ImpressionDataReadyEvent(const AdSdk::ImpressionData& impressionData) {
    Info("AdsManager : I got ImpressionDataReadyEvent ToString(): {}", impressionData.ToString());
    Info("AdsManager : I got ImpressionDataReadyEvent allData: {}", impressionData.allData);
    // Both reports receive the same impression, so each one handles its own missing SDK or absent
    // revenue.
    sendRevenueIronSourceToFirebase(impressionData);
    sendRevenueToIronSourceAdjust(impressionData);
}

void AdsManager::AddState(nlohmann::json& state) const {
    // Reads the SDK pointer directly instead of through Mediation(), which is not const and may
    // log a warning. The assignment replaces whatever "ads" held before.
    state["ads"] = {
        {"interstitialReady", m_sdks.mediation && m_sdks.mediation->IsInterstitialReady()},
        {"isCanShowAD", isCanShowAD},
        {"isShowingIntertitial", isShowingIntertitial},
        {"isCanshowADReumseCheck", isCanshowADReumseCheck},
        {"countLoadIntertitical", countLoadIntertitical},
        {"countAdsBanner", countAdsBanner},
        {"appOpenHeld", appOpenAd != nullptr},
        {"isShowingAd", isShowingAd},
        {"isResumeShowAD", isResumeShowAD},
    };
}
