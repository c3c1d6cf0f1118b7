// The app-open ad SDK as the game uses it: start-up, the app's state, and loading and showing one
// full-screen ad. Callbacks and events are delivered on the main thread, at the start of a frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/sdk/AdTypes.h"

namespace AdSdk {

enum class AppState { Background = 0, Foreground = 1 };
enum class ScreenOrientation { Portrait };
struct AdRequest {};  // a default request, no extras

const char* ToString(AppState state);

// A loaded app-open ad and its events.
class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;

    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdFullScreenContentClosed;
    std::function<void()> onAdImpressionRecorded;
    std::function<void()> onAdClickRecorded;
    std::function<void(const AdError&)> onAdFullScreenContentFailed;
    std::function<void(const AdValue&)> onAdPaid;

    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

class AppOpenSdk {
public:
    using LoadDone = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error)>;

    virtual ~AppOpenSdk() = default;
    // The game's handler of the app going to the background or coming back.
    std::function<void(AppState)> appStateChanged;

    // Pauses the app while a full-screen ad shows (has effect on iOS only).
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void Load(const std::string& adUnit, ScreenOrientation orientation, const AdRequest& request,
                      LoadDone done) = 0;
};

}  // namespace AdSdk
