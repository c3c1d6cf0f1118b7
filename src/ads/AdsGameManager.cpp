/*
 * Checks the stored ads-removed switch before passing an interstitial request to
 * AdsManager::Instance, and runs the completion itself when the request goes no further. Banner
 * and readiness calls go straight to that instance and do not look at the switch.
 */
#include "ads/AdsGameManager.h"

#include "ads/AdsManager.h"
#include "ads/BoolText.h"
#include "framework/DEBUG.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace BaseKestrel {

void AdsGameManager::ShowInterstitial(const CallBack& onShowInterstitialCompleted) {
    const bool removed = RemoveAds();
    Platform::Log::Error("SHOW ADS Interstitial : {}", Ads::BoolText(removed));
    if (removed) {
        DEBUG::LogError(gameObject().Name(), "removeAds = True");
    } else if (AdsManager::Instance) {
        // AdsManager runs the completion itself, so the return keeps it from running a second time
        // below.
        AdsManager::Instance->ShowInterstitial(onShowInterstitialCompleted);
        return;
    } else if (!m_warnedNoManager) {
        m_warnedNoManager = true;
        Platform::Log::Warn("AdsGameManager : no AdsManager in this run; no ad is shown");
    }
    if (!onShowInterstitialCompleted.Empty()) onShowInterstitialCompleted();
}

bool AdsGameManager::IsInterstitialReady() const {
    return AdsManager::Instance && AdsManager::Instance->isInterstitialReady();
}

void AdsGameManager::ShowBanner() {
    if (AdsManager::Instance) AdsManager::Instance->showBanner();
}

// A missing key reads as 0, so ads stay on until 1 is stored.
bool AdsGameManager::RemoveAds() const { return Platform::Runtime::Get().prefs.GetInt(REMOVE_ADS_KEY, 0) == 1; }

void AdsGameManager::SetRemoveAds(bool removed) {
    Platform::Runtime::Get().prefs.SetInt(REMOVE_ADS_KEY, removed ? 1 : 0);
}

}  // namespace BaseKestrel
