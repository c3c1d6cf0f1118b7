// The one door through which the screens ask for advertisements: the ads-removed switch in the
// preferences, then the orchestrator, which decides whether an ad shows.
#pragma once

#include <string>

#include "ads/AdsRemovedList.h"
#include "framework/CallBack.h"
#include "framework/Singleton.h"

namespace BaseKestrel {

class AdsGameManager : public Singleton<AdsGameManager> {
public:
    static inline const std::string REMOVE_ADS_KEY = "REMOVE_KEY";
    // Told when ads are removed; safe to add to and remove from on any thread.
    static inline AdsRemovedList OnAdsRemoved;

    void InitInAwake() override {}

    // Runs the completion exactly once before returning, whether or not an ad was shown.
    void ShowInterstitial(const CallBack& onShowInterstitialCompleted = {});
    // Whether an interstitial is loaded and could be shown now.
    bool IsInterstitialReady() const;
    void ShowBanner();

    // The stored ads-removed switch: true exactly when 1 is stored under REMOVE_ADS_KEY.
    bool RemoveAds() const;
    void SetRemoveAds(bool removed);
    bool removeAds() const { return RemoveAds(); }
    void removeAds(bool removed) { SetRemoveAds(removed); }

private:
    bool m_warnedNoManager = false;
};

}  // namespace BaseKestrel
