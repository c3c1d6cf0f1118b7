// The CPU renderer: copies, blends, tints, scales and clips pictures into an opaque frame.
#include <gtest/gtest.h>

#include <vector>

#include "platform/SoftwareRenderer.h"

using namespace Platform;

namespace {

constexpr int W = 8, H = 6;

struct Frame {
    std::vector<uint32_t> px = std::vector<uint32_t>(W * H, 0);
    uint32_t At(int x, int y) const { return px[y * W + x]; }
};

ImagePtr Solid(int w, int h, uint32_t colour) { return std::make_shared<Image>(w, h, colour); }

DrawItem Item(ImagePtr img, float x, float y, float w, float h, Color c = {}, float fill = 1) {
    return {std::move(img), c, {{x + w / 2, y + h / 2}, {w, h}}, fill};
}

Frame Render(const DrawList& list) {
    Frame f;
    SoftwareRenderer r;
    r.Draw(list, f.px.data(), W, H, W);
    return f;
}

TEST(SoftwareRendererTest, ClearsToBlackAndCopiesAtOwnSize) {
    auto f = Render({Item(Solid(2, 2, 0xFF112233), 1, 1, 2, 2)});
    EXPECT_EQ(f.At(0, 0), 0xFF000000u);
    EXPECT_EQ(f.At(1, 1), 0xFF112233u);
    EXPECT_EQ(f.At(2, 2), 0xFF112233u);
    EXPECT_EQ(f.At(3, 3), 0xFF000000u);
}

TEST(SoftwareRendererTest, BlendsStraightAlphaAndTints) {
    auto half = Solid(1, 1, 0x80FFFFFF);
    auto f = Render({Item(Solid(W, H, 0xFF000000), 0, 0, W, H), Item(half, 0, 0, 1, 1),
                     Item(Solid(1, 1, 0xFFFFFFFF), 1, 0, 1, 1, Color{1, 0, 0, 1}),
                     Item(Solid(1, 1, 0xFFFFFFFF), 2, 0, 1, 1, Color{1, 1, 1, 0}), Item(nullptr, 3, 0, 1, 1, Color::Hex(0x00FF00))});
    EXPECT_EQ(f.At(0, 0), 0xFF808080u);
    EXPECT_EQ(f.At(1, 0), 0xFFFF0000u);
    EXPECT_EQ(f.At(2, 0), 0xFF000000u);  // fully transparent tint draws nothing
    EXPECT_EQ(f.At(3, 0), 0xFF00FF00u);
}

TEST(SoftwareRendererTest, ScalesNearestClipsAndFillsFromTheLeft) {
    Image two(2, 1);
    two.At(0, 0) = 0xFFFF0000;
    two.At(1, 0) = 0xFF0000FF;
    auto img = std::make_shared<Image>(two);
    auto f = Render({Item(img, 0, 0, 4, 2), Item(img, 6, 4, 4, 4), Item(Solid(4, 1, 0xFFFFFFFF), 0, 3, 4, 1, {}, 0.5f)});
    EXPECT_EQ(f.At(0, 0), 0xFFFF0000u);
    EXPECT_EQ(f.At(1, 1), 0xFFFF0000u);
    EXPECT_EQ(f.At(2, 0), 0xFF0000FFu);
    EXPECT_EQ(f.At(3, 1), 0xFF0000FFu);
    EXPECT_EQ(f.At(7, 5), 0xFFFF0000u);  // the part of a picture that overhangs the edge is clipped
    EXPECT_EQ(f.At(1, 3), 0xFFFFFFFFu);
    EXPECT_EQ(f.At(2, 3), 0xFF000000u);  // half filled
}

}  // namespace
