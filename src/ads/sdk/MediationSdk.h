// The ad mediation SDK as the game uses it: start-up, interstitials, the banner, and their events.
// Events are delivered on the main thread, at the start of a frame.
#pragma once

#include <functional>
#include <string>

#include "ads/sdk/AdTypes.h"

namespace AdSdk {

enum class BannerSize { Smart };  // full-width adaptive
enum class BannerPosition { Bottom };

class MediationSdk {
public:
    // The game's handlers, one per event; an empty one is not called.
    struct Events {
        std::function<void()> sdkInitializationCompleted;
        std::function<void(const ImpressionData&)> impressionDataReady;

        std::function<void(const AdInfo&)> bannerLoaded;
        std::function<void(const AdError&)> bannerLoadFailed;
        std::function<void(const AdInfo&)> bannerClicked;
        std::function<void(const AdInfo&)> bannerScreenPresented;
        std::function<void(const AdInfo&)> bannerScreenDismissed;
        std::function<void(const AdInfo&)> bannerLeftApplication;

        std::function<void(const AdInfo&)> interstitialReady;
        std::function<void(const AdError&)> interstitialLoadFailed;
        std::function<void(const AdInfo&)> interstitialOpened;
        std::function<void(const AdInfo&)> interstitialClicked;
        std::function<void(const AdInfo&)> interstitialShowSucceeded;
        std::function<void(const AdError&, const AdInfo&)> interstitialShowFailed;
        std::function<void(const AdInfo&)> interstitialClosed;
    };

    virtual ~MediationSdk() = default;
    Events events;

    // --- start-up ---
    virtual void SetClientSideCallbacks(bool enabled) = 0;
    virtual std::string AdvertiserId() = 0;
    virtual void ValidateIntegration() = 0;
    virtual std::string PluginVersion() = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    // --- interstitials ---
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;

    // --- the banner ---
    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace AdSdk
