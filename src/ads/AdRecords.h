// Ad-configuration records of the framework that the game declares but does not use: a remote ad
// configuration, unit keys per network and platform, banner options and network listeners.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace BaseKestrel {

struct Meta {
    int success = 0;
    std::string message;
};

struct Priority {
    std::string banner, interstitial, native, video;
};

struct AdNetwork {
    std::string nameAdNetwork, banner, interstitial, native, video;
    std::string GetString() const {
        return "nameAdNetwork = " + nameAdNetwork + "\nbanner = " + banner + "\ninterstitial = " + interstitial +
               "\nnative = " + native + "\nvideo = " + video + "\n";
    }
};

struct Advertisement {
    Priority priority;
    std::vector<AdNetwork> adNetwork;
};

struct Data {
    Advertisement advertisement;
};

struct ResponseAds {
    Meta meta;
    Data data;
};

// A service that would answer with the ad configuration of a package.
class IAdsService {
public:
    virtual ~IAdsService() = default;
    virtual void Get(const std::string& package_name, std::function<void(const ResponseAds&)> done) = 0;
};

struct ListAdNetwork {
    static inline const std::string ADMOB = "ADMOB";
    static inline const std::string FACEBOOK = "FACEBOOK";
    static inline const std::string UNITY = "UNITY";
    static inline const std::string IRONSOURCE = "IRONSOURCE";
    static inline const std::string APPLOVIN = "APPLOVIN";
};

class ConfigKeyAds : public Platform::Component {
public:
    std::string admobBannerAndroid, admobInterstitialAndroid, admobAdvancedAndroid, admobRewardedVideoAndroid;
    std::string admobBannerIos, admobInterstitialIos, admobAdvancedIos, admobRewardedVideoIos;
    std::string facebookBannerAndroid, facebookInterstitialAndroid, facebookAdvancedAndroid,
        facebookRewardedVideoAndroid;
    std::string facebookBannerIos, facebookInterstitialIos, facebookAdvancedIos, facebookRewardedVideoIos;
};

enum class AdPositionBanner { TOP = 0, BOTTOM = 1 };
enum class AdSizeBanner { BANNER = 0, SMART_BANNER = 1 };

// The app-open SDK vendor's public test units.
struct AdmobTestIds {
    static inline const std::string BANNER = "ca-app-pub-3940256099942544/6300978111";
    static inline const std::string INTERSTITIAL = "ca-app-pub-3940256099942544/1033173712";
    static inline const std::string VIDEO = "ca-app-pub-3940256099942544/5224354917";
    static inline const std::string ADVANCED = "ca-app-pub-3940256099942544/2247696110";
    static inline const std::string NATIVE = "ca-app-pub-3940256099942544/1044960115";
};

class AdsGameManager;

// What an ad network tells its listener (the same for each of the three networks): banner,
// interstitial and video loaded, closed or finished, failed.
class IAdNetworkListener {
public:
    virtual ~IAdNetworkListener() = default;
    virtual void OnBannerLoaded() = 0;
    virtual void OnBannerFailed() = 0;
    virtual void OnInterstitialLoaded() = 0;
    virtual void OnInterstitialClosed() = 0;
    virtual void OnInterstitialFailed() = 0;
    virtual void OnVideoLoaded() = 0;
    virtual void OnVideoFinished() = 0;
    virtual void OnVideoFailed() = 0;
};

// A video-ad network's settings.
struct UnityAdsNetwork {
    std::string TAG = "UnityAds";
    AdsGameManager* adsGameManager = nullptr;
    std::string gameId;
    int timeOutLoad = 0;
    IAdNetworkListener* listener = nullptr;
    std::string placementVideo, placementRewardedVideo;
};

}  // namespace BaseKestrel
