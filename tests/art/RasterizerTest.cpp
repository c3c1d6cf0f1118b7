/*
 * Checks the path from outline to picture with shapes whose coverage can be worked out by hand.
 * Rasterize turns a Path into a Mask of coverage from 0 to 1, Blur and SoftRoundedRect give soft
 * masks, and Surface fills or erases through masks before ToImage yields ARGB pixels. A mask holds
 * just a part of the picture: x0 and y0 place it, and At counts from that corner.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "art/Mask.h"
#include "art/Surface.h"

namespace ArtTests {
namespace {

using Art::Path;
using Art::Rasterize;

// Sums coverage, so a half-covered pixel adds 0.5 and the result is the shape's area in pixels.
double Area(const Art::Mask& m) {
    double sum = 0;
    for (float c : m.cover) sum += c;
    return sum;
}

TEST(RasterizerTest, PixelAlignedRectangleCoversExactlyItsPixels) {
    const Art::Mask m = Rasterize(Path().RoundedRect({2, 3}, {5, 4}, 0), 20, 20);
    EXPECT_EQ(m.x0, 2);
    EXPECT_EQ(m.y0, 3);
    ASSERT_EQ(m.w, 5);
    ASSERT_EQ(m.h, 4);
    for (float c : m.cover) EXPECT_FLOAT_EQ(c, 1.0f);
}

TEST(RasterizerTest, HalfPixelEdgesGiveHalfCoverage) {
    // The shape runs from 1.5 to 4.5, touching columns 1 to 4 with coverage 0.5, 1, 1 and 0.5.
    const Art::Mask m = Rasterize(Path().Polygon({{1.5f, 1}, {4.5f, 1}, {4.5f, 3}, {1.5f, 3}}), 10, 10);
    ASSERT_EQ(m.w, 4);
    EXPECT_NEAR(m.At(0, 0), 0.5f, 1e-5);
    EXPECT_NEAR(m.At(1, 0), 1.0f, 1e-5);
    EXPECT_NEAR(m.At(3, 1), 0.5f, 1e-5);
}

TEST(RasterizerTest, CircleAreaMatchesItsFormulaWhateverTheWinding) {
    for (const float r : {3.3f, 10.0f, 41.7f}) {
        const Art::Mask m = Rasterize(Path().Circle({50.2f, 50.7f}, r), 100, 100);
        EXPECT_NEAR(Area(m), std::numbers::pi * r * r, std::numbers::pi * r * r * 0.01) << r;
    }
    // The corners run the other way round from the polygon above; a signed area taken as it is
    // would come out as -400.
    const Path reversed = Path().Polygon({{10, 10}, {10, 30}, {30, 30}, {30, 10}});
    EXPECT_NEAR(Area(Rasterize(reversed, 50, 50)), 400.0, 1e-3);
}

TEST(RasterizerTest, HolesCutAndOverlappingSolidsDoNotAddUp) {
    // The area left is pi * (100 - 25), about 235.6.
    const Path ring = Path().Circle({20, 20}, 10).Circle({20, 20}, 5, true);
    EXPECT_NEAR(Area(Rasterize(ring, 40, 40)), std::numbers::pi * 75, 3.0);
    // The squares share 5 columns, so the union is 15 by 10 = 150; adding them up would give 200.
    const Path twice = Path().RoundedRect({0, 0}, {10, 10}, 0).RoundedRect({5, 0}, {10, 10}, 0);
    const Art::Mask m = Rasterize(twice, 40, 40);
    EXPECT_NEAR(Area(m), 150.0, 1e-3);
    EXPECT_FLOAT_EQ(m.At(7, 5), 1.0f);
}

TEST(RasterizerTest, ShapesAreClippedToThePicture) {
    const Art::Mask m = Rasterize(Path().RoundedRect({-5, -5}, {10, 10}, 0), 20, 20);
    EXPECT_EQ(m.x0, 0);
    EXPECT_EQ(m.y0, 0);
    // Only the quarter from 0 to 5 on both axes lies inside the picture.
    EXPECT_NEAR(Area(m), 25.0, 1e-3);
    EXPECT_TRUE(Rasterize(Path().Circle({-50, -50}, 5), 20, 20).cover.empty());
}

TEST(RasterizerTest, BlurSpreadsCoverageAndKeepsItsAmount) {
    const Art::Mask sharp = Rasterize(Path().RoundedRect({20, 20}, {10, 10}, 0), 60, 60);
    const Art::Mask soft = Art::Blur(sharp, 6);
    EXPECT_NEAR(Area(soft), Area(sharp), 0.5);
    EXPECT_GT(soft.w, sharp.w);
    // The blur reaches far enough to thin even the middle of the 10 pixel square.
    EXPECT_LT(soft.At(soft.w / 2, soft.h / 2), 1.0f);
    EXPECT_GT(soft.At(soft.w / 2, soft.h / 2), 0.5f);
}

TEST(RasterizerTest, SoftRectangleIsFullInsideAndFadesOutside) {
    const Art::Mask m = Art::SoftRoundedRect({10, 10}, {40, 20}, 5, 4, 60, 40);
    // Picture coordinates need x0 and y0 subtracted; (30, 20) is the middle of the rectangle, and
    // column 9 is the first one outside its left edge.
    EXPECT_FLOAT_EQ(m.At(30 - m.x0, 20 - m.y0), 1.0f);
    EXPECT_NEAR(m.At(9 - m.x0, 20 - m.y0), 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(m.At(0, 0), 0.0f);
}

TEST(SurfaceTest, CompositesOverAndConvertsToStraightAlpha) {
    Art::Surface s(4, 1);
    const Art::Mask all = Rasterize(Path().RoundedRect({0, 0}, {4, 1}, 0), 4, 1);
    s.Fill(all, Art::Paint::Solid(Platform::Color::Hex(0xFF0000, 0.5f)));
    s.Fill(Rasterize(Path().RoundedRect({2, 0}, {2, 1}, 0), 4, 1), Art::Paint::Solid(Platform::Color::Hex(0x0000FF)));
    const auto img = s.ToImage();
    // Straight alpha keeps red at FF beside alpha 80; premultiplied red would read 80 as well.
    EXPECT_EQ(img->At(0, 0), 0x80FF0000u);
    EXPECT_EQ(img->At(3, 0), 0xFF0000FFu);
    s.Erase(all);
    EXPECT_EQ(s.ToImage()->At(3, 0), 0u);
}

TEST(SurfaceTest, LinearGradientRunsFromColourToColour) {
    Art::Surface s(11, 1);
    s.Fill(Rasterize(Path().RoundedRect({0, 0}, {11, 1}, 0), 11, 1),
           Art::Paint::Linear({0.5f, 0}, Platform::Color::Hex(0x000000), {10.5f, 0}, Platform::Color::Hex(0xFFFFFF)));
    const auto img = s.ToImage();
    EXPECT_EQ(img->At(0, 0), 0xFF000000u);
    EXPECT_EQ(img->At(10, 0), 0xFFFFFFFFu);
    EXPECT_EQ(img->At(5, 0) & 0xFF, 128u);
}

}  // namespace
}  // namespace ArtTests
