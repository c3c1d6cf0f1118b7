#include "ads/AdsGameManager.h"

#include "platform/Runtime.h"

namespace BaseKestrel {

void AdsGameManager::ShowInterstitial(const CallBack& onShowInterstitialCompleted) {
    if (!onShowInterstitialCompleted.Empty()) onShowInterstitialCompleted();
}

bool AdsGameManager::RemoveAds() const { return Platform::Runtime::Get().prefs.GetInt(REMOVE_ADS_KEY, 0) == 1; }

void AdsGameManager::SetRemoveAds(bool removed) {
    Platform::Runtime::Get().prefs.SetInt(REMOVE_ADS_KEY, removed ? 1 : 0);
}

}  // namespace BaseKestrel
