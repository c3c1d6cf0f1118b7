// A banded panel on screen, drawn by the software renderer: its bands meet without a seam and show the
// panel as the whole picture would, within one level, wherever its edges fall on the pixel grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "art/SlicedImage.h"
#include "art/UiArt.h"
#include "platform/Canvas.h"
#include "platform/DrawList.h"
#include "platform/Runtime.h"
#include "platform/SoftwareRenderer.h"
#include "ui/SlicedPicture.h"
#include "ui/UiBuilder.h"

#include "../art/ArtTestSupport.h"

namespace {

// The frame of a world holding one canvas and what `build` puts on it.
template <class Build>
Platform::Image Frame(Platform::Vec2 screen, Build&& build) {
    Platform::Runtime rt({{}, 7});
    rt.app.SetScreenSize(screen);
    auto& canvas = rt.world.Create("Canvas");
    canvas.AddComponent<Platform::Canvas>();
    build(canvas);
    rt.Frame(1 / 60.f);
    const int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
    Platform::Image frame(w, h);
    Platform::SoftwareRenderer().Draw(Platform::CollectDrawList(rt.world), frame.Pixels(), w, h, w);
    return frame;
}

using ArtTests::LargestDifference;

TEST(SlicedPictureTest, ABandedPanelLooksLikeTheWholeOneOnScreen) {
    struct Case {
        Platform::Vec2 screen;
        int width, height, header;
    };
    // The result popup and the tutorial card of a 1080 x 1920 screen (odd sizes: edges between pixels),
    // and a popup with even sizes.
    const Case cases[] = {{{1080, 1920}, 945, 1215, 0}, {{1080, 1920}, 918, 1485, 130}, {{1000, 900}, 918, 756, 130}};
    for (const Case& c : cases) {
        const Platform::ImagePtr panel = Art::PopupPanel(c.width, c.height, c.header);
        const Art::BandedImage banded = Art::Band(*panel);
        ASSERT_TRUE(banded.middle);
        const Platform::Vec2 size{static_cast<float>(c.width), static_cast<float>(c.height)};
        const Platform::Image want = Frame(c.screen, [&](Platform::GameObject& canvas) {
            Ui::Picture(canvas, "whole", {}, size, panel);
        });
        const Platform::Image got = Frame(c.screen, [&](Platform::GameObject& canvas) {
            Ui::SlicedPicture(canvas, "banded", {}, size, banded);
        });
        EXPECT_LE(LargestDifference(got, want), 1) << c.width << "x" << c.height;
    }
}

}  // namespace
