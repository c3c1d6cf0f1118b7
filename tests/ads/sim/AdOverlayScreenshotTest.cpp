// Draws the simulated ads with the software renderer, as the headless game would, at a small and a
// large phone size: the full-screen ads cover the whole screen, their controls lie on it and do not
// overlap. With AD_SHOT_DIR set the frames are also saved there as PNG to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SimFixture.h"
#include "ads/sim/AdCreatives.h"
#include "platform/DrawList.h"
#include "platform/SoftwareRenderer.h"
#include "platform/sdl/SdlPng.h"
#include "ui/WorkerPicture.h"

namespace {

class AdOverlayScreenshotTest : public SimTests::SimFixture, public ::testing::TestWithParam<Platform::Vec2> {
protected:
    AdOverlayScreenshotTest() : SimFixture(GetParam()) {}

    Platform::Rect Screen() const { return {GetParam() * 0.5f, GetParam()}; }

    // Saves the frame as AD_SHOT_DIR/ad_<width>_<name>.png when the folder is given.
    void Shot(const std::string& name) {
        const char* folder = std::getenv("AD_SHOT_DIR");
        if (!folder) return;
        const int w = static_cast<int>(GetParam().x), h = static_cast<int>(GetParam().y);
        Platform::Image frame(w, h);
        Platform::SoftwareRenderer().Draw(Platform::CollectDrawList(rt.world), frame.Pixels(), w, h, w);
        std::string error;
        EXPECT_TRUE(Platform::Sdl::SavePng(frame, std::string(folder) + "/ad_" + std::to_string(w) + "_" + name + ".png",
                                           error))
            << error;
    }

    // The first item drawn covers the whole screen opaquely.
    void ExpectCoversTheScreen() {
        const auto list = Platform::CollectDrawList(rt.world);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.front().rect.size, GetParam());
        EXPECT_EQ(list.front().color.a, 1.0f);
    }

    void ExpectOnScreenApart(const char* a, const char* b) {
        auto* first = Find(a);
        auto* second = Find(b);
        ASSERT_TRUE(first && second);
        const Platform::Rect ra = first->ScreenRect(), rb = second->ScreenRect();
        for (const auto& r : {ra, rb}) {
            EXPECT_GE(r.centre.x - r.size.x / 2, 0);
            EXPECT_GE(r.centre.y - r.size.y / 2, 0);
            EXPECT_LE(r.centre.x + r.size.x / 2, GetParam().x);
            EXPECT_LE(r.centre.y + r.size.y / 2, GetParam().y);
        }
        const bool apart = ra.centre.y + ra.size.y / 2 <= rb.centre.y - rb.size.y / 2 ||
                           rb.centre.y + rb.size.y / 2 <= ra.centre.y - ra.size.y / 2;
        EXPECT_TRUE(apart) << a << " and " << b << " overlap";
    }
};

TEST_P(AdOverlayScreenshotTest, TheInterstitialFillsTheScreenWithItsCloseButtonClearOfItsClickArea) {
    Mediation().LoadInterstitial();
    RunFor(1.1f);
    Mediation().ShowInterstitial();
    Frames(Ui::WorkerPicture::FRAMES);  // with its picture in
    ExpectCoversTheScreen();
    ExpectOnScreenApart(AdSim::INTERSTITIAL_CLOSE, AdSim::INTERSTITIAL_CLICK);
    Shot("interstitial");
}

TEST_P(AdOverlayScreenshotTest, TheAppOpenAdFillsTheScreenWithItsContinueButtonClearOfItsClickArea) {
    std::shared_ptr<AdSdk::AppOpenAd> ad;
    AppOpen().Load("unit", AdSdk::ScreenOrientation::Portrait, {}, [&](auto a, auto) { ad = a; });
    RunFor(1.1f);
    ASSERT_TRUE(ad);
    ad->Show();
    Frames(Ui::WorkerPicture::FRAMES);
    ExpectCoversTheScreen();
    ExpectOnScreenApart(AdSim::APP_OPEN_CLOSE, AdSim::APP_OPEN_CLICK);
    Shot("appopen");
}

TEST_P(AdOverlayScreenshotTest, TheBannerIsAStripAcrossTheBottom) {
    Mediation().LoadBanner(AdSdk::BannerSize::Smart, AdSdk::BannerPosition::Bottom);
    RunFor(1.1f);
    Frames();
    auto* strip = Find(AdSim::BANNER_CLICK);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->ScreenRect().size.x, GetParam().x);
    EXPECT_NEAR(strip->ScreenRect().centre.y + strip->ScreenRect().size.y / 2, GetParam().y, 0.5f);
    Shot("banner");
}

INSTANTIATE_TEST_SUITE_P(Screens, AdOverlayScreenshotTest,
                         ::testing::Values(Platform::Vec2{600, 960}, Platform::Vec2{1080, 1920}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.x)); });

}  // namespace
