// The full-screen ads' big picture: painted beside the main thread at each show, held smaller and
// stretched smoothly on a large screen, in place from the panel's second frame on, and let go of with
// the panel when the ad closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SimFixture.h"
#include "ads/sim/AdCreatives.h"
#include "ads/sim/AdOverlay.h"
#include "platform/UiImage.h"
#include "ui/WorkerPicture.h"

namespace {

// One full-screen ad kind: how to make one ready and show it, and its names.
struct FullScreenAd {
    const char* panel;
    const char* close;
};

class AdPicturesTest : public SimTests::SimFixture, public ::testing::TestWithParam<FullScreenAd> {
protected:
    AdPicturesTest() : SimFixture({1080, 1920}) {}

    // The two kinds differ in how they are loaded, shown and closed, so tests branch here; the
    // panel's name tells them apart. It is compared as a string, not by pointer.
    bool Interstitial() const { return std::string(GetParam().panel) == AdSim::INTERSTITIAL_PANEL; }

    // Loads one ad, waits for it and shows it.
    void LoadAndShow() {
        // A load takes about one second, so 1.1 seconds (66 frames) see it done. No frame runs
        // after the show, so the caller starts at the panel's very beginning.
        if (Interstitial()) {
            Mediation().LoadInterstitial();
            RunFor(1.1f);
            ASSERT_TRUE(Mediation().IsInterstitialReady());
            Mediation().ShowInterstitial();
        } else {
            // The load callback writes to this local by reference, so its answer must arrive
            // within RunFor. The handle is dropped on return, while the panel stays up.
            std::shared_ptr<AdSdk::AppOpenAd> ad;
            AppOpen().Load("unit", AdSdk::ScreenOrientation::Portrait, {}, [&](auto a, auto) { ad = a; });
            RunFor(1.1f);
            ASSERT_TRUE(ad);
            ad->Show();
        }
        ASSERT_TRUE(AdSim::PanelShown(AdSim::FindOverlayPanel(GetParam().panel)));
    }

    // The product picture of the ad on screen, if any is left in the world.
    Platform::UiImage* Picture() const {
        Platform::UiImage* found = nullptr;
        rt.world.ForEach<Platform::UiImage>([&](Platform::UiImage& image) {
            // Objects already marked as destroyed are passed over, so the picture of a panel that
            // is going away does not count as left.
            if (image.gameObject().Name() == "picture" && !image.gameObject().Destroyed()) found = &image;
        });
        return found;
    }
};

TEST_P(AdPicturesTest, ThePictureArrivesAtTheSecondFrameAtItsShownSize) {
    LoadAndShow();
    auto* picture = Picture();
    ASSERT_TRUE(picture);
    // Checks each of the first FRAMES - 1 frames; the single frame after the loop is the one that
    // must bring the picture.
    for (int frame = 1; frame < Ui::WorkerPicture::FRAMES; ++frame) {
        Frames();
        EXPECT_FALSE(picture->sprite) << "frame " << frame;
        EXPECT_EQ(picture->color.a, 0) << "nothing is drawn in its place meanwhile";
    }
    Frames();
    ASSERT_TRUE(picture->sprite);
    EXPECT_EQ(picture->color.a, 1);
    const Platform::Vec2 held = AdSim::HeldPictureSize(picture->size);
    EXPECT_LT(held.x, picture->size.x) << "held smaller on a large screen";
    // A picture has whole pixels while the computed size may have a fraction, hence the tolerance
    // of 1.
    EXPECT_NEAR(picture->sprite->Width(), held.x, 1);
    EXPECT_NEAR(picture->sprite->Height(), held.y, 1);
    EXPECT_TRUE(picture->sprite->Smooth()) << "stretched smoothly to its shown size";
}

TEST(AdPictureSize, HeldSmallerOnlyOnLargeScreensAndWithItsShape) {
    struct Case {
        float shown, held;
    };
    // Widths up to 540 are kept. Above that the held width is two thirds of the shown one but not
    // under 540: 600 would give 400 and is held at 540, 810 gives exactly 540, and 972 gives 648.
    for (const Case c : {Case{300, 300}, Case{540, 540}, Case{600, 540}, Case{810, 540}, Case{972, 648},
                         Case{1944, 1296}}) {
        // The height follows the same 700 / 720 shape: 972 x 945 shown becomes 648 x 630 held.
        const Platform::Vec2 held = AdSim::HeldPictureSize({c.shown, c.shown * 700 / 720});
        EXPECT_FLOAT_EQ(held.x, c.held) << c.shown;
        EXPECT_FLOAT_EQ(held.y, c.held * 700 / 720) << c.shown;
    }
}

TEST_P(AdPicturesTest, AClosedAdLeavesNoPictureAndTheNextShowPaintsItAgain) {
    LoadAndShow();
    Frames(Ui::WorkerPicture::FRAMES);
    // A weak pointer, so that the test itself does not keep the picture alive.
    std::weak_ptr<const Platform::Image> first = Picture()->sprite;
    ASSERT_TRUE(Tap(GetParam().close));
    Frames();
    EXPECT_FALSE(AdSim::FindOverlayPanel(GetParam().panel));
    EXPECT_FALSE(Picture());
    EXPECT_TRUE(first.expired()) << "the picture's memory goes with the panel";

    LoadAndShow();
    Frames(Ui::WorkerPicture::FRAMES);
    ASSERT_TRUE(Picture());
    EXPECT_TRUE(Picture()->sprite);
    ASSERT_TRUE(Find(GetParam().close)) << "the rebuilt panel's buttons work";
}

TEST_P(AdPicturesTest, AnAdClosedBeforeItsPictureArrivesLeavesNothingBehind) {
    LoadAndShow();
    // Closed through the SDK before a single frame has run, while the picture is still to come.
    if (Interstitial())
        Mediation().CloseInterstitial();
    else
        AppOpen().CloseAd();
    // One frame more than a picture needs, so a late result would have had time to turn up.
    Frames(Ui::WorkerPicture::FRAMES + 1);
    EXPECT_FALSE(AdSim::FindOverlayPanel(GetParam().panel));
    EXPECT_FALSE(Picture());
}

INSTANTIATE_TEST_SUITE_P(Sim, AdPicturesTest,
                         ::testing::Values(FullScreenAd{AdSim::INTERSTITIAL_PANEL, AdSim::INTERSTITIAL_CLOSE},
                                           FullScreenAd{AdSim::APP_OPEN_PANEL, AdSim::APP_OPEN_CLOSE}),
                         [](const auto& info) {
                             return std::string(info.param.panel) == AdSim::INTERSTITIAL_PANEL ? "Interstitial"
                                                                                               : "AppOpen";
                         });

}  // namespace
