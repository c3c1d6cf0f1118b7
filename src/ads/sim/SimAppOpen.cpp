/*
 * Takes an app-open ad from load to close. Load settles the outcome at once and hands over the ad,
 * or the error, after the load delay; Show puts up the panel immediately but queues the ad's
 * events, so its handlers run from a later Pump and not inside Show. The ad on screen is held
 * weakly, because the game owns it, and whether an ad is showing is read from the overlay panel
 * itself.
 */
#include "ads/sim/SimAppOpen.h"

#include "ads/sim/AdCreatives.h"
#include "ads/sim/AdOverlay.h"
#include "platform/Runtime.h"

namespace AdSim {

namespace {

// The codes and texts the real SDK uses for these cases.
const AdSdk::AdError INVALID_UNIT{1, "Invalid request: the ad unit ID is empty or not valid."};
const AdSdk::AdError NO_FILL{3, "No fill."};
const AdSdk::AdError ALREADY_USED{1, "The ad has already been shown or destroyed."};
const AdSdk::AdError FORCED_SHOW_FAILURE{0, "Internal error: the simulator was told to fail this show."};

}  // namespace

void SimAppOpenAd::Show() { m_sdk->Show(*this); }

// The panel's buttons call back into this object, so the panel must not outlive it.
SimAppOpen::~SimAppOpen() { DestroyOverlayPanel(APP_OPEN_PANEL); }

template <class Member, class... Args>
void SimAppOpen::Raise(SimAppOpenAd& ad, Member member, Args... args) {
    m_events.After(0, [weak = ad.weak_from_this(), member, args...] {
        // Held for the call: the closed handler lets go of the ad it is running on.
        auto held = weak.lock();
        if (!held) return;
        // Copied, so that a handler may replace or clear itself while it runs.
        auto handler = (*held).*member;
        if (handler) handler(args...);
    });
}

void SimAppOpen::Initialize(std::function<void()> onComplete) {
    m_events.After(INIT_DELAY, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void SimAppOpen::Load(const std::string& adUnit, AdSdk::ScreenOrientation /*orientation*/,
                      const AdSdk::AdRequest& /*request*/, LoadDone done) {
    // The tests stop at the first that decides: an invalid unit does not reach TakeLoadFailure,
    // and a forced failure skips the Fills call.
    std::optional<AdSdk::AdError> error;
    if (adUnit.empty() || adUnit == "NO")
        error = INVALID_UNIT;
    else if (m_faults.TakeLoadFailure(SimAdKind::AppOpen) || !Fills(m_settings.fillRate))
        error = NO_FILL;
    // The ad's small pictures are painted meanwhile, once for the run (they are kept for every show).
    if (!error && !m_pictures.valid() && Platform::Runtime::Exists()) m_pictures = PaintFullScreenPictures(FullScreenAd::AppOpen, CurrentLayout());
    m_events.After(m_settings.loadDelay, [this, error, done = std::move(done)] {
        if (!done) return;
        if (error)
            done(nullptr, error);
        else
            done(std::make_shared<SimAppOpenAd>(*this), std::nullopt);
    });
}

void SimAppOpen::SetAppState(AdSdk::AppState state) {
    m_events.After(0, [this, state] {
        auto handler = appStateChanged;
        if (handler) handler(state);
    });
}

void SimAppOpen::Show(SimAppOpenAd& ad) {
    // An ad refused only because another is on screen is not marked as shown, so it can still be
    // shown later.
    if (ad.m_shown || ad.m_destroyed || Showing()) {
        Raise(ad, &AdSdk::AppOpenAd::onAdFullScreenContentFailed, ALREADY_USED);
        return;
    }
    // Set before the forced failure is tested: an ad whose show fails is used up too, and a second
    // Show on it reports ALREADY_USED.
    ad.m_shown = true;
    if (m_faults.TakeShowFailure(SimAdKind::AppOpen)) {
        Raise(ad, &AdSdk::AppOpenAd::onAdFullScreenContentFailed, FORCED_SHOW_FAILURE);
        return;
    }
    ++m_shown;
    ++m_impressions;
    m_onScreen = ad.weak_from_this();
    auto& panel = OverlayPanel(OverlayLayer::FullScreen, APP_OPEN_PANEL, [this](Platform::GameObject& p, const Ui::Layout& l) {
        const auto kind = FullScreenAd::AppOpen;
        BuildFullScreen(p, l, kind, PicturesFor(kind, l, m_pictures), {[this] { CloseAd(); }, [this] { ClickAd(); }});
    });
    SetPanelShown(panel, true);
    // Queued in the order the game is to see them: opened, impression, paid. Events with equal due
    // times keep their queuing order.
    Raise(ad, &AdSdk::AppOpenAd::onAdFullScreenContentOpened);
    Raise(ad, &AdSdk::AppOpenAd::onAdImpressionRecorded);
    Raise(ad, &AdSdk::AppOpenAd::onAdPaid, AdSdk::AdValue{m_settings.paidMicros, m_settings.paidCurrency, 3});
}

bool SimAppOpen::Showing() const { return PanelShown(FindOverlayPanel(APP_OPEN_PANEL)); }

void SimAppOpen::CloseAd() {
    auto* panel = FindOverlayPanel(APP_OPEN_PANEL);
    if (!PanelShown(panel)) return;
    // Built again at the next show: its pictures are not kept while no ad is on screen.
    SetPanelShown(*panel, false);
    // Hidden before it is destroyed, so Showing() is false from here on even if the object lingers
    // in the tree.
    DestroyOverlayPanel(APP_OPEN_PANEL);
    // Raise takes its own weak reference, so m_onScreen can be reset before the event is
    // delivered. If the game has dropped the ad, the panel still closes but no event is sent.
    if (auto ad = m_onScreen.lock()) Raise(*ad, &AdSdk::AppOpenAd::onAdFullScreenContentClosed);
    m_onScreen.reset();
}

void SimAppOpen::ClickAd() {
    if (!Showing()) return;
    if (auto ad = m_onScreen.lock()) Raise(*ad, &AdSdk::AppOpenAd::onAdClickRecorded);
    Platform::Runtime::Get().app.OpenURL(APP_OPEN_URL);
}

}  // namespace AdSim
