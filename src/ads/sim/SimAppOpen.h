// The desktop stand-in for the app-open ad SDK: start-up, timed loads that fill at the simulator's
// rate, a full-screen app-open ad drawn over the game with its events and paid value, and the app's
// background and foreground notifications, all delivered on the main thread when the app pumps it.
#pragma once

#include <memory>

#include "ads/AdSettings.h"
#include "ads/sdk/AppOpenSdk.h"
#include "ads/sim/AdCreatives.h"
#include "ads/sim/SimEvents.h"
#include "ads/sim/SimOutcome.h"

namespace AdSim {

class SimAppOpen;

// One loaded app-open ad. It may be shown once; it reaches its SDK only while it is shown.
class SimAppOpenAd : public AdSdk::AppOpenAd, public std::enable_shared_from_this<SimAppOpenAd> {
public:
    explicit SimAppOpenAd(SimAppOpen& sdk) : m_sdk(&sdk) {}
    void Show() override;
    void Destroy() override { m_destroyed = true; }
    bool Destroyed() const { return m_destroyed; }

private:
    friend class SimAppOpen;
    SimAppOpen* m_sdk;
    bool m_shown = false;
    bool m_destroyed = false;
};

class SimAppOpen : public AdSdk::AppOpenSdk {
public:
    static constexpr float INIT_DELAY = 0.5f;  // seconds of game time until Initialize completes

    // `settings` and `faults` belong to the caller and outlive this object.
    SimAppOpen(const Ads::SimSettings& settings, SimFaults& faults) : m_settings(settings), m_faults(faults) {}
    ~SimAppOpen() override;

    void SetiOSAppPauseOnBackground(bool pause) override { m_pauseOnBackground = pause; }
    void Initialize(std::function<void()> onComplete) override;
    void Load(const std::string& adUnit, AdSdk::ScreenOrientation orientation, const AdSdk::AdRequest& request,
              LoadDone done) override;

    // The app went to the background or came back: raises appStateChanged.
    void SetAppState(AdSdk::AppState state);
    void Pump() { m_events.Pump(); }

    bool Showing() const;
    int Shown() const { return m_shown; }
    int Impressions() const { return m_impressions; }

    // The same actions as the overlay's buttons.
    void CloseAd();
    void ClickAd();

private:
    friend class SimAppOpenAd;
    void Show(SimAppOpenAd& ad);
    // Queues a call of one of the ad's handlers; it is read when the event is delivered, and nothing
    // happens if the game has let go of the ad by then.
    template <class Member, class... Args>
    void Raise(SimAppOpenAd& ad, Member member, Args... args);

    const Ads::SimSettings& m_settings;
    SimFaults& m_faults;
    SimEvents m_events;
    std::weak_ptr<SimAppOpenAd> m_onScreen;
    FullScreenPicturesFuture m_pictures;
    bool m_pauseOnBackground = false;
    int m_shown = 0;
    int m_impressions = 0;
};

}  // namespace AdSim
