// The made-up advertisements the simulator shows: a full-screen interstitial, a full-screen app-open
// ad and the banner strip, each clearly marked as an advertisement.
#pragma once

#include <functional>

#include "platform/GameObject.h"
#include "ui/Layout.h"

namespace AdSim {

// Panel and control names, as scripts and the state line know them.
inline constexpr const char* INTERSTITIAL_PANEL = "ad.interstitial";
inline constexpr const char* INTERSTITIAL_CLOSE = "ad.close";
inline constexpr const char* INTERSTITIAL_CLICK = "ad.click";
inline constexpr const char* APP_OPEN_PANEL = "ad.appopen";
inline constexpr const char* APP_OPEN_CLOSE = "appopen.close";
inline constexpr const char* APP_OPEN_CLICK = "appopen.click";
inline constexpr const char* BANNER_PANEL = "ad.banner";
inline constexpr const char* BANNER_CLICK = "banner.click";

// Where a click on an ad takes the player: made-up pages that belong to no one.
inline constexpr const char* INTERSTITIAL_URL = "https://example.com/gem-garden";
inline constexpr const char* APP_OPEN_URL = "https://example.com/sky-trip";
inline constexpr const char* BANNER_URL = "https://example.com/gem-garden?from=banner";

struct AdActions {
    std::function<void()> close;  // unused by the banner, which has no close button
    std::function<void()> click;
};

// Each fills `panel` (a full-screen group at the screen's centre).
void BuildInterstitial(Platform::GameObject& panel, const Ui::Layout& l, const AdActions& actions);
void BuildAppOpen(Platform::GameObject& panel, const Ui::Layout& l, const AdActions& actions);
void BuildBanner(Platform::GameObject& panel, const Ui::Layout& l, const AdActions& actions);

}  // namespace AdSim
