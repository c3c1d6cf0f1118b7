// The orchestrator's app-open ad: one held at a time, shown on return to the app outside the resume
// pause and while no interstitial is showing.
#include "ads/AdsManager.h"

#include "ads/BoolText.h"
#include "platform/Log.h"

using Ads::BoolText;
using Platform::Log::Error;

// An ad already held is destroyed before the SDK is looked up, so a run without an app-open SDK
// ends up holding none. The answer comes through OnAppOpenAdLoaded. Until then appOpenAd stays
// empty and ShowAdIfAvailable only logs.
void AdsManager::LoadAd() {
    Error("LOAD AD RESUME");
    const AdSdk::AdRequest request;
    if (appOpenAd) DestroyAppOpenAd();
    auto* sdk = AppOpen();
    if (!sdk) return;
    sdk->Load(AD_UNIT_ADMOD, AdSdk::ScreenOrientation::Portrait, request,
              Guarded([this](std::shared_ptr<AdSdk::AppOpenAd> ad, const std::optional<AdSdk::AdError>& error) {
                  OnAppOpenAdLoaded(std::move(ad), error);
              }));
}

// Destroy has to come before reset, which gives up this object's reference. The ad itself lives on
// while a running handler still holds a copy. With no ad held, a call does nothing.
void AdsManager::DestroyAppOpenAd() {
    if (!appOpenAd) return;
    appOpenAd->Destroy();
    appOpenAd.reset();
}

void AdsManager::OnAppOpenAdLoaded(std::shared_ptr<AdSdk::AppOpenAd> ad, const std::optional<AdSdk::AdError>& error) {
    // No retry on either failure: the run goes on without app-open ads.
    if (error) {
        Error("App open ad failed to load with error: {}", error->message);
        return;
    }
    if (!ad) {
        Error("App open ad failed to load.");
        return;
    }
    Error("App Open ad loaded. Please background the app and return.");
    // Stored before the handlers are attached, because the closed and failed handlers take their
    // keep-alive copy from appOpenAd.
    appOpenAd = std::move(ad);
    AttachAppOpenHandlers(*appOpenAd);
}

// The handlers live inside the ad and capture only this object, never the ad's shared pointer, so
// the ad does not keep itself alive.
void AdsManager::AttachAppOpenHandlers(AdSdk::AppOpenAd& ad) {
    ad.onAdFullScreenContentOpened = Guarded([this] {
        Error("App open ad opened.");
        isShowingAd = true;
    });
    ad.onAdFullScreenContentClosed = Guarded([this] {
        Error("App open ad closed.");
        // LoadAd lets go of this ad, whose handler is running now: hold it until the handler returns.
        const auto closing = appOpenAd;
        isShowingAd = false;
        LoadAd();
        // Set by OnAppStateChanged, so the resume timer is touched only after an ad shown on a
        // return to the foreground.
        if (isResumeShowAD) {
            UpdateTimerCanShowADResumeWithAD();
            isResumeShowAD = false;
        }
    });
    ad.onAdImpressionRecorded = Guarded([] { Error("App open ad recorded an impression."); });
    ad.onAdClickRecorded = Guarded([] { Error("App open ad recorded a click."); });
    ad.onAdFullScreenContentFailed = Guarded([this](const AdSdk::AdError& error) {
        Error("App open ad failed to show with error: {}", error.message);
        const auto failing = appOpenAd;  // as above: LoadAd lets go of it
        LoadAd();
    });
    ad.onAdPaid = Guarded([this](const AdSdk::AdValue& value) {
        Error("{0} (currency: {1}, value: {2}", "App open ad received a paid event.", value.currencyCode,
              value.valueMicros);
        sendRevenueAdmodToFirebase(value);
        sendRevenueAdmodToAdjust(value);
    });
}

// Show does not set isShowingAd here: the flag turns true only when the opened event arrives.
void AdsManager::ShowAdIfAvailable() {
    if (!appOpenAd || isShowingAd) {
        Error("NULL IsAdAvailable {}", BoolText(isShowingAd));
        return;
    }
    appOpenAd->Show();
}

// All three conditions must hold. An AdSetting_Resume of zero or below switches resume ads off
// whatever the other two say.
bool AdsManager::isCheckCanShowADResume() {
    Error("isCanshowADReumseCheck: {}  ---- Ad_ResumeGame: {}", BoolText(isCanshowADReumseCheck), AdSetting_Resume);
    return isCanshowADReumseCheck && !isShowingIntertitial && AdSetting_Resume > 0;
}

void AdsManager::OnAppStateChanged(AdSdk::AppState state) {
    Error("App State is {}", AdSdk::ToString(state));
    if (state != AdSdk::AppState::Foreground) return;
    AdsManager& current = Instance ? *Instance : *this;
    Error("Resume: isTimeAdResume {}", BoolText(current.isCheckCanShowADResume()));
    if (!isCheckCanShowADResume()) return;
    Error("Resume: App State is  IsAdAvailable: {}", BoolText(IsAdAvailable()));
    if (!IsAdAvailable()) return;
    Error("Resume: App State is  SHOW");
    // Set before the show, because the closed handler reads it to tell a resume ad from others.
    isResumeShowAD = true;
    ShowAdIfAvailable();
}
