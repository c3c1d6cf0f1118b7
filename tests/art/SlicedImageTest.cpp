/*
 * Checks that pictures stored in pieces can be put together again and take less memory. Slice cuts
 * a picture by columns into a left end, one tile of the alike middle with a repeat count, and a
 * right end; Whole must then give back the exact pixels. Band also cuts by rows and keeps sample
 * rows of an evenly changing middle, so there Whole may be off by one level. A picture that does
 * not suit a cut stays undivided in the first piece, with the other pieces empty. Both made-up
 * pictures and real panels and buttons are used.
 */
#include "art/SlicedImage.h"

#include <algorithm>
#include <cstdlib>

#include "art/UiArt.h"

#include "ArtTestSupport.h"

namespace ArtTests {
namespace {

// Columns whose colour depends on x only where `varies(x)`, and on y alone elsewhere.
Platform::Image Striped(int w, int h, bool (*varies)(int, int)) {
    Platform::Image img(w, h);
    // A varying column gets x * 7919 + y, which differs from its neighbours. With the widths used
    // here it stays below the alpha bits: 499 * 7919 is 3951581, under 2 to the 24th.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.At(x, y) = varies(x, w) ? 0xFF000000u | static_cast<uint32_t>(x * 7919 + y) : 0xFF102030u + y;
    return img;
}

// Whole tiles are counted from the end of the left piece, and columns left over join the right
// piece. With a tile of 32, the first case would have 260 / 32 = 8 tiles and 4 columns over,
// making the right piece 24 wide.
TEST(SlicedImageTest, WidePicturesKeepTheirEndsAndOneTileOfTheMiddle) {
    struct Case {
        const char* what;
        int width;
        bool (*varies)(int, int);
        // Expected widths of the two ends in columns, and how often the tile repeats between them.
        int left, tiles, right;
    };
    constexpr int T = Art::SLICE_TILE;
    const Case cases[] = {
        {"ends of 20 columns", 300, [](int x, int w) { return x < 20 || x >= w - 20; }, 20, 260 / T, 20 + 260 % T},
        {"ends of unequal widths", 400, [](int x, int w) { return x < 5 || x >= w - 50; }, 5, 345 / T, 50 + 345 % T},
        {"no ends at all", 200, [](int, int) { return false; }, 0, 200 / T, 200 % T},
    };
    for (const Case& c : cases) {
        const Platform::Image whole = Striped(c.width, 30, c.varies);
        const Art::SlicedImage s = Art::Slice(whole);
        ASSERT_TRUE(s.tile) << c.what;
        // The left piece must exist even when it is 0 columns wide, as in the case without ends.
        EXPECT_EQ(s.left->Width(), c.left) << c.what;
        EXPECT_EQ(s.tiles, c.tiles) << c.what;
        EXPECT_EQ(s.right->Width(), c.right) << c.what;
        EXPECT_EQ(s.Width(), c.width) << c.what;
        EXPECT_EQ(s.Height(), 30) << c.what;
        EXPECT_TRUE(SamePixels(s.Whole(), whole)) << c.what << ": the pieces put together are the picture";
        // The whole picture takes 4 bytes a pixel, so storing the pieces must cost less than that.
        EXPECT_LT(s.Bytes(), static_cast<size_t>(c.width) * 30 * 4) << c.what;
    }
}

TEST(SlicedImageTest, APictureWithoutAWideMiddleIsKeptWhole) {
    // Fewer alike columns in the middle than two tiles.
    const Platform::Image narrow = Striped(40 + 2 * Art::SLICE_TILE - 1, 10, [](int x, int w) { return x < 20 || x >= w - 20; });
    const Platform::Image busy = Striped(500, 10, [](int, int) { return true; });
    for (const Platform::Image* img : {&narrow, &busy}) {
        const Art::SlicedImage s = Art::Slice(*img);
        // An empty tile marks a picture that was not cut; the left piece then holds all of it.
        EXPECT_FALSE(s.tile);
        EXPECT_EQ(s.tiles, 0);
        EXPECT_TRUE(SamePixels(*s.left, *img));
        EXPECT_TRUE(SamePixels(s.Whole(), *img));
    }
}

TEST(SlicedImageTest, PanelsAndButtonsShrinkToAFractionOfTheirSize) {
    const Platform::ImagePtr panels[] = {Art::PopupPanel(945, 1215, 0), Art::PopupPanel(810, 567, 122),
                                         Art::ButtonBackground(729, 159, Art::ButtonStyle::Blue)};
    for (const auto& p : panels) {
        const Art::SlicedImage s = Art::Slice(*p);
        EXPECT_TRUE(SamePixels(s.Whole(), *p));
        // Doubling the left side asks for less than half the size without the rounding of a
        // division.
        EXPECT_LT(s.Bytes() * 2, static_cast<size_t>(p->Width()) * p->Height() * 4) << p->Width() << "x" << p->Height();
    }
}

TEST(BandedImageTest, PanelsKeepAFewSampleRowsOfTheirMiddleAndComeBackWithinOneLevel) {
    struct Case {
        int width, height, header;
    };
    // The phone's popup, dialog, result popup and tutorial card at 1080 x 1920, and the result popup at
    // 600 x 960.
    const Case cases[] = {{918, 756, 130}, {810, 567, 122}, {945, 1215, 0}, {918, 1485, 130}, {525, 675, 0}};
    for (const Case& c : cases) {
        const Platform::ImagePtr panel = Art::PopupPanel(c.width, c.height, c.header);
        const Art::BandedImage b = Art::Band(*panel);
        ASSERT_TRUE(b.middle) << c.width << "x" << c.height;
        // The sampled rows are blended when stretched, while the top is shown as it is and must
        // keep sharp pixels.
        EXPECT_TRUE(b.middle.left->Smooth()) << "the middle is stretched smoothly";
        EXPECT_FALSE(b.top.left->Smooth());
        EXPECT_EQ(b.Width(), c.width);
        EXPECT_EQ(b.Height(), c.height);
        // Rounds up, so a last incomplete step still has its sample row: with a step of 16, 100
        // middle rows need (100 + 15) / 16 = 7.
        EXPECT_EQ(b.middle.Height(), (b.middleRows + Art::BAND_STEP - 1) / Art::BAND_STEP);
        const Platform::Image whole = b.Whole();
        // Blending between sample rows rounds, so one level of difference is accepted here, but
        // not in the rows checked next.
        EXPECT_LE(LargestDifference(whole, *panel), 1) << c.width << "x" << c.height;
        // The corners and the title band are kept as they are.
        for (int y : {0, b.top.Height() - 1, c.height - b.bottom.Height(), c.height - 1})
            for (int x = 0; x < c.width; ++x) ASSERT_EQ(whole.At(x, y), panel->At(x, y)) << x << "," << y;
        // Banding has to save at least half again over slicing alone, or it would not be worth its
        // inexact middle.
        EXPECT_LT(b.Bytes() * 2, Art::Slice(*panel).Bytes()) << c.width << "x" << c.height;
    }
}

TEST(BandedImageTest, RowsThatDoNotChangeEvenlyEnoughAreOnlySliced) {
    struct Case {
        const char* what;
        int height;
        // Gives the lowest colour channel and must stay below 256, or it would spill into green:
        // the bent gradient peaks at 70 * 70 / 20 = 245 and the noise at 250.
        uint32_t (*blue)(int x, int y);
    };
    const Case cases[] = {
        // Too curved for a stretch of every 16th row to give it back within a level.
        {"a bent gradient", 140, [](int, int y) { return static_cast<uint32_t>((y - 70) * (y - 70) / 20); }},
        {"rows of noise", 400, [](int x, int y) { return static_cast<uint32_t>((x * 7919 + y * 104729) % 251); }},
        {"an even gradient too short to sample", 40, [](int, int y) { return static_cast<uint32_t>(y); }},
    };
    for (const Case& c : cases) {
        Platform::Image img(200, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < 200; ++x) img.At(x, y) = 0xFF000000u | c.blue(x, y);
        const Art::BandedImage b = Art::Band(img);
        // With neither a middle nor a bottom, the top piece must carry the full height, and the
        // result is exact.
        EXPECT_FALSE(b.middle) << c.what;
        EXPECT_FALSE(b.bottom) << c.what;
        EXPECT_EQ(b.Height(), c.height) << c.what;
        EXPECT_TRUE(SamePixels(b.Whole(), img)) << c.what;
    }
}

}  // namespace
}  // namespace ArtTests
