// The one door through which the screens ask for advertisements. No ad network is wired in yet, so no
// interstitial is ever ready and every completion runs at once, which is what the game does whenever
// no ad can be shown.
#pragma once

#include <string>

#include "framework/CallBack.h"
#include "framework/Singleton.h"

namespace BaseKestrel {

class AdsGameManager : public Singleton<AdsGameManager> {
public:
    static inline const std::string REMOVE_ADS_KEY = "REMOVE_KEY";

    void InitInAwake() override {}

    // Runs the completion exactly once before returning, whether or not an ad was shown.
    void ShowInterstitial(const CallBack& onShowInterstitialCompleted = {});
    // Whether an interstitial is loaded and could be shown now.
    bool IsInterstitialReady() const { return false; }
    void ShowBanner() {}

    // The stored ads-removed switch (1 under REMOVE_ADS_KEY).
    bool RemoveAds() const;
    void SetRemoveAds(bool removed);
};

}  // namespace BaseKestrel
