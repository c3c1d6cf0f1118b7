// The scaling arithmetic of the window: letterboxed viewports, window points back to logical points,
// and the start size.
#include <gtest/gtest.h>

#include "platform/WindowLayout.h"

namespace {

using Platform::Vec2;

// Checks the window arithmetic as pure functions, with tables of inputs and expected results and
// no real window. One table fits a logical screen into a drawable area, the next takes window
// points back through that same fit, and the last picks a start size. The rows carry a reason that
// is printed on failure, so a broken rule can be told from its message.
struct FitCase {
    const char* why;
    Vec2 drawable, logical;
    Vec2 origin, size;
    float scale;
};

TEST(WindowLayoutTest, FitsTheLogicalScreenWithTheAspectKept) {
    // The smaller of the two ratios is the scale, and the space left over is halved into bars. For
    // 800x480, min(800/600, 480/960) = 0.5 gives 300x480 and a left bar of (800 - 300) / 2 = 250.
    // A bar of half a pixel is rounded down, so 601 wide starts at 0. With a zero size the
    // viewport is empty but the scale stays 1, not 0.
    const FitCase cases[] = {
        {"same size: no bars", {600, 960}, {600, 960}, {0, 0}, {600, 960}, 1},
        {"twice as large: doubled", {1200, 1920}, {600, 960}, {0, 0}, {1200, 1920}, 2},
        {"too wide: bars left and right", {1000, 960}, {600, 960}, {200, 0}, {600, 960}, 1},
        {"too tall: bars above and below", {600, 1200}, {600, 960}, {0, 120}, {600, 960}, 1},
        {"smaller and wide: height decides", {800, 480}, {600, 960}, {250, 0}, {300, 480}, 0.5f},
        {"odd remainder: the extra pixel goes right", {601, 960}, {600, 960}, {0, 0}, {600, 960}, 1},
        {"landscape logical in portrait window", {400, 800}, {800, 400}, {0, 300}, {400, 200}, 0.5f},
        {"no drawable area: nothing", {0, 800}, {600, 960}, {0, 0}, {0, 0}, 1},
        {"no logical size: nothing", {600, 960}, {0, 0}, {0, 0}, {0, 0}, 1},
    };
    for (const auto& c : cases) {
        const Platform::Viewport v = Platform::FitViewport(c.drawable, c.logical);
        EXPECT_EQ(v.origin, c.origin) << c.why;
        EXPECT_EQ(v.size, c.size) << c.why;
        EXPECT_FLOAT_EQ(v.scale, c.scale) << c.why;
    }
}

// The window is measured in points and the drawable in pixels. They differ on high density
// displays, so the conversion needs both.
struct PointCase {
    const char* why;
    Vec2 point, window, drawable;
    Vec2 logical;
};

TEST(WindowLayoutTest, WindowPointsComeBackAsLogicalPoints) {
    const Vec2 screen{600, 960};
    // Points become pixels, lose the bar, then are divided by the scale. For (250, 240) in a
    // 500x480 window with 1000x960 pixels: doubled to (500, 480), less the 200 px bar, at scale 1,
    // gives (300, 480). Points in the bars are not clamped, so 50 - 200 stays -150.
    const PointCase cases[] = {
        {"unscaled window: the same point", {10, 20}, {600, 960}, {600, 960}, {10, 20}},
        {"doubled window: halved", {600, 960}, {1200, 1920}, {1200, 1920}, {300, 480}},
        {"side bars: shifted by the bar", {200, 0}, {1000, 960}, {1000, 960}, {0, 0}},
        {"far corner of a side-barred window", {800, 960}, {1000, 960}, {1000, 960}, {600, 960}},
        {"high density: window points are half the pixels", {300, 480}, {600, 960}, {1200, 1920}, {300, 480}},
        {"high density with bars", {250, 240}, {500, 480}, {1000, 960}, {300, 480}},
        {"in the letterbox: outside the screen", {50, 480}, {1000, 960}, {1000, 960}, {-150, 480}},
    };
    for (const auto& c : cases) {
        const Vec2 p = Platform::WindowToLogical(c.point, c.window, c.drawable, screen);
        EXPECT_FLOAT_EQ(p.x, c.logical.x) << c.why;
        EXPECT_FLOAT_EQ(p.y, c.logical.y) << c.why;
    }
}

TEST(WindowLayoutTest, AWindowWithoutSizeLeavesPointsAlone) {
    // A zero window size cannot be divided by, so the point must come back as it was.
    const Vec2 p = Platform::WindowToLogical({7, 9}, {0, 0}, {0, 0}, {600, 960});
    EXPECT_EQ(p, (Vec2{7, 9}));
}

TEST(WindowLayoutTest, StartsPortraitAtNinetyPercentOfTheDisplayHeight) {
    // The size must fit 90% of both sides. 1050 gives a height of 945 and a width of 945 * 600 /
    // 960 = 590.6, cut to 590. On 500x2000 a height of 1800 would need a width of 1125, so the
    // width limit of 450 decides and the height is 720.
    const struct {
        const char* why;
        Vec2 display, logical, size;
    } cases[] = {
        {"a landscape desktop: the height decides", {1920, 1050}, {600, 960}, {590, 945}},
        {"a tall narrow display: the width decides", {500, 2000}, {600, 960}, {450, 720}},
        {"a display of no size: the logical size", {0, 0}, {600, 960}, {600, 960}},
    };
    for (const auto& c : cases) EXPECT_EQ(Platform::StartWindowSize(c.display, c.logical), c.size) << c.why;
}

}  // namespace
