/*
 * Takes interstitials and banners through load, show and click, with flags for their state and
 * m_events for everything the game is told. A load's outcome is settled when it is asked for, but
 * the ad becomes ready only when the queued result is delivered. An interstitial is used up by one
 * show and its panel destroyed at close; a banner stays loaded, and its panel is hidden and shown
 * again. Handlers are looked up in `events` at delivery, so one set after the request is still
 * called.
 */
#include "ads/sim/SimMediation.h"

#include <nlohmann/json.hpp>

#include "ads/sim/AdCreatives.h"
#include "ads/sim/AdOverlay.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace AdSim {

namespace {

const AdSdk::AdError NO_FILL{509, "No ads to show"};
const AdSdk::AdError NOTHING_TO_SHOW{509, "Show Fail - No ads to show"};
const AdSdk::AdError FORCED_SHOW_FAILURE{520, "Show Fail - the simulator was told to fail this show"};

}  // namespace

// The buttons on both panels call back into this object, so neither panel may be left behind.
SimMediation::~SimMediation() {
    DestroyOverlayPanel(INTERSTITIAL_PANEL);
    DestroyOverlayPanel(BANNER_PANEL);
}

// Queues a call of one handler in `events`. The arguments are copied into the queued call, so
// callers may pass locals.
template <class Member, class... Args>
void SimMediation::Raise(double delay, Member member, Args... args) {
    m_events.After(delay, [this, member, args...] {
        // A copy: the handler may replace itself while it runs.
        auto handler = events.*member;
        if (handler) handler(args...);
    });
}

void SimMediation::ValidateIntegration() { Platform::Log::Info("AdSim: integration check: the desktop simulator"); }

void SimMediation::SetMetaData(const std::string& key, const std::string& value) {
    Platform::Log::Info("AdSim: metadata {} = {}", key, value);
}

void SimMediation::Init(const std::string& /*appKey*/) {
    m_events.After(INIT_DELAY, [this] {
        m_initialized = true;
        auto handler = events.sdkInitializationCompleted;
        if (handler) handler();
    });
}

AdSdk::AdInfo SimMediation::Info(const char* unit, const char* placement) const {
    return {unit, "simulator", "Sim", placement};
}

void SimMediation::LoadInterstitial() {
    // Counts every request, including those ignored below because an ad is loading or ready.
    ++m_loadsRequested;
    if (m_interstitialLoading || m_interstitialReady) return;  // one ad at a time, as the real SDK keeps it
    m_interstitialLoading = true;
    // The ad's small pictures are painted meanwhile, once for the run (they are kept for every show).
    if (!m_interstitialPictures.valid() && Platform::Runtime::Exists())
        m_interstitialPictures = PaintFullScreenPictures(FullScreenAd::Interstitial, CurrentLayout());
    const bool fills = !m_faults.TakeLoadFailure(SimAdKind::Interstitial) && Fills(m_settings.fillRate);
    m_events.After(m_settings.loadDelay, [this, fills] {
        // The flags change before the handler runs, so the handler can act at once: a failure
        // handler may call LoadInterstitial again, and a ready handler may call ShowInterstitial.
        m_interstitialLoading = false;
        m_interstitialReady = fills;
        if (fills) {
            auto handler = events.interstitialReady;
            if (handler) handler(InterstitialInfo());
        } else {
            auto handler = events.interstitialLoadFailed;
            if (handler) handler(NO_FILL);
        }
    });
}

void SimMediation::ShowInterstitial() {
    const AdSdk::AdInfo info = InterstitialInfo();
    // A second ad may have loaded while the first is on screen. Showing it then fails, but
    // m_interstitialReady stays set, so it can be shown once the first is closed.
    if (!m_interstitialReady || InterstitialShowing()) {
        Raise(0, &Events::interstitialShowFailed, NOTHING_TO_SHOW, info);
        return;
    }
    m_interstitialReady = false;  // shown or failed, the ad is used up
    if (m_faults.TakeShowFailure(SimAdKind::Interstitial)) {
        Raise(0, &Events::interstitialShowFailed, FORCED_SHOW_FAILURE, info);
        return;
    }
    ++m_interstitialsShown;
    auto& panel = OverlayPanel(OverlayLayer::FullScreen, INTERSTITIAL_PANEL,
                               [this](Platform::GameObject& p, const Ui::Layout& l) {
                                   // Runs at each show, since closing destroys the panel. The
                                   // small pictures come from m_interstitialPictures and are
                                   // painted again only if the screen has changed.
                                   const auto ad = FullScreenAd::Interstitial;
                                   BuildFullScreen(p, l, ad, PicturesFor(ad, l, m_interstitialPictures),
                                                   {[this] { CloseInterstitial(); }, [this] { ClickInterstitial(); }});
                               });
    SetPanelShown(panel, true);
    Raise(0, &Events::interstitialOpened, info);
    Raise(0, &Events::interstitialShowSucceeded, info);
    ReportImpression(info);
}

bool SimMediation::InterstitialShowing() const { return PanelShown(FindOverlayPanel(INTERSTITIAL_PANEL)); }

void SimMediation::CloseInterstitial() {
    auto* panel = FindOverlayPanel(INTERSTITIAL_PANEL);
    if (!PanelShown(panel)) return;
    // Built again at the next show: its pictures are not kept while no ad is on screen.
    SetPanelShown(*panel, false);
    // Hidden first, so InterstitialShowing() is false at once, even if the object lingers in the
    // tree.
    DestroyOverlayPanel(INTERSTITIAL_PANEL);
    Raise(0, &Events::interstitialClosed, InterstitialInfo());
}

// A click leaves the ad on screen; it goes away only through CloseInterstitial.
void SimMediation::ClickInterstitial() {
    if (!InterstitialShowing()) return;
    Raise(0, &Events::interstitialClicked, InterstitialInfo());
    Platform::Runtime::Get().app.OpenURL(INTERSTITIAL_URL);
}

void SimMediation::ReportImpression(const AdSdk::AdInfo& info) {
    ++m_impressions;
    AdSdk::ImpressionData data{info.adUnit, info.adNetwork, info.instanceName, info.placement, m_settings.revenue, {}};
    nlohmann::json raw = {{"adUnit", data.adUnit},
                          {"adNetwork", data.adNetwork},
                          {"instanceName", data.instanceName},
                          {"placement", data.placement}};
    // With no revenue set the key is missing from allData, just as data.revenue is empty.
    if (data.revenue) raw["revenue"] = *data.revenue;
    data.allData = raw.dump();
    Raise(0, &Events::impressionDataReady, data);
}

void SimMediation::LoadBanner(AdSdk::BannerSize /*size*/, AdSdk::BannerPosition /*position*/) {
    ++m_loadsRequested;
    // Only a load in progress blocks another. A banner already loaded may be loaded again, which
    // acts as a refresh.
    if (m_bannerLoading) return;
    m_bannerLoading = true;
    const bool fills = !m_faults.TakeLoadFailure(SimAdKind::Banner) && Fills(m_settings.fillRate);
    m_events.After(m_settings.loadDelay, [this, fills] {
        m_bannerLoading = false;
        // A failed refresh leaves m_bannerLoaded as it was, so an earlier banner stays available.
        if (!fills) {
            auto handler = events.bannerLoadFailed;
            if (handler) handler(NO_FILL);
            return;
        }
        m_bannerLoaded = true;
        // Each filled load is a new ad and earns its own impression, even when the panel is
        // already on screen.
        m_bannerImpressed = false;
        auto handler = events.bannerLoaded;
        if (handler) handler(BannerInfo());
        // Comes after the handler, so a game that calls HideBanner from bannerLoaded sees no
        // banner and no impression is counted.
        ShowBannerIfWanted();
    });
}

void SimMediation::DisplayBanner() {
    m_bannerHidden = false;
    ShowBannerIfWanted();
}

// Only hides: the ad stays loaded, and DisplayBanner brings it back without a second impression.
void SimMediation::HideBanner() {
    m_bannerHidden = true;
    SetBannerShown(false);
}

// Called both when a load fills and when the game asks for the banner, so the two may come in
// either order. The impression is reported at the first showing, not at the load: a banner loaded
// while hidden reports it when displayed.
void SimMediation::ShowBannerIfWanted() {
    if (!m_bannerLoaded || m_bannerHidden) return;
    SetBannerShown(true);
    if (m_bannerImpressed) return;
    m_bannerImpressed = true;
    ReportImpression(BannerInfo());
}

void SimMediation::SetBannerShown(bool shown) {
    if (!shown && !FindOverlayPanel(BANNER_PANEL)) return;  // nothing to hide: build nothing
    // The builder runs only if the panel does not exist yet; later calls just switch the same
    // panel on or off.
    auto& panel = OverlayPanel(OverlayLayer::Banner, BANNER_PANEL, [this](Platform::GameObject& p, const Ui::Layout& l) {
        BuildBanner(p, l, {nullptr, [this] { ClickBanner(); }});
    });
    SetPanelShown(panel, shown);
}

bool SimMediation::BannerShowing() const { return PanelShown(FindOverlayPanel(BANNER_PANEL)); }

void SimMediation::ClickBanner() {
    if (!BannerShowing()) return;
    const AdSdk::AdInfo info = BannerInfo();
    Raise(0, &Events::bannerClicked, info);
    Raise(0, &Events::bannerLeftApplication, info);
    Platform::Runtime::Get().app.OpenURL(BANNER_URL);
}

}  // namespace AdSim
