#include "ads/AutoShowAds.h"

#include "ads/AdsGameManager.h"
#include "engine/Config.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

void AutoShowAds::Start() { totalTime = stepTimeShowAds; }

void AutoShowAds::Update() {
    // Only time in a running game with cards taking input counts: not under a popup, not at home.
    if (gameTime && gameTime() >= 1 && Config::IsClickCard) {
        count += Platform::DeltaTime();
        if (count > totalTime) {
            if (auto* ads = Singleton<BaseKestrel::AdsGameManager>::Instance) ads->ShowInterstitial();
            Platform::Log::Info("{} AutoShowAds : ShowInterstitial after {}", gameObject().Name(), totalTime);
            count = 0;
            totalTime += stepTimeShowAds;
        }
    }
    if (homeShown && homeShown()) {
        count = 0;
        totalTime = stepTimeShowAds;
    }
}
