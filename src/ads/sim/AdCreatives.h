// The made-up advertisements the simulator shows: a full-screen interstitial, a full-screen app-open
// ad and the banner strip, each clearly marked as an advertisement.
#pragma once

#include <functional>
#include <future>

#include "art/SlicedImage.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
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

enum class FullScreenAd { Interstitial, AppOpen };

// The small pictures of a full-screen ad (the badge, the close button, the product's icon and the call
// to action's face) at one screen size. They are painted on a worker once, while the first ad loads,
// and kept for every show; the big product picture is painted anew at each show (see BuildFullScreen).
struct FullScreenPictures {
    Platform::Vec2 screen;
    Platform::ImagePtr badge;
    Platform::ImagePtr closeDisc;      // the interstitial's round close button
    Art::SlicedImage closeFace;        // the app-open ad's captioned close button
    Platform::ImagePtr icon;
    Art::SlicedImage actionFace;
};
using FullScreenPicturesFuture = std::shared_future<FullScreenPictures>;

// The product picture is all soft shading and broad curves: on a large screen it is held at two thirds
// of its side and stretched smoothly (a player cannot tell it from the whole picture, and it takes less
// than half the memory), but never smaller than it shows on a small phone.
inline constexpr float PICTURE_HELD_SCALE = 2.0f / 3;
inline constexpr float PICTURE_HELD_MIN_WIDTH = 540;
// The pixel size the product picture shown at `shown` is held at.
Platform::Vec2 HeldPictureSize(Platform::Vec2 shown);

// Starts painting the small pictures of `ad` for the screen `l` on a worker.
FullScreenPicturesFuture PaintFullScreenPictures(FullScreenAd ad, const Ui::Layout& l);
// The pictures painted for the screen `l`: those of `painting` when it was started for the same screen
// (waiting for it if need be), else painted again into it here.
const FullScreenPictures& PicturesFor(FullScreenAd ad, const Ui::Layout& l, FullScreenPicturesFuture& painting);

// Fills `panel` (a full-screen group at the screen's centre) with the ad, using `pictures` painted for
// this screen.
void BuildFullScreen(Platform::GameObject& panel, const Ui::Layout& l, FullScreenAd ad,
                     const FullScreenPictures& pictures, const AdActions& actions);
void BuildBanner(Platform::GameObject& panel, const Ui::Layout& l, const AdActions& actions);

}  // namespace AdSim
