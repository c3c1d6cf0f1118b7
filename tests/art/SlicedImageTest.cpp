#include "art/SlicedImage.h"

#include "art/UiArt.h"

#include "ArtTestSupport.h"

namespace ArtTests {
namespace {

// Columns whose colour depends on x only where `varies(x)`, and on y alone elsewhere.
Platform::Image Striped(int w, int h, bool (*varies)(int, int)) {
    Platform::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.At(x, y) = varies(x, w) ? 0xFF000000u | static_cast<uint32_t>(x * 7919 + y) : 0xFF102030u + y;
    return img;
}

TEST(SlicedImageTest, WidePicturesKeepTheirEndsAndOneTileOfTheMiddle) {
    struct Case {
        const char* what;
        int width;
        bool (*varies)(int, int);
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
        EXPECT_EQ(s.left->Width(), c.left) << c.what;
        EXPECT_EQ(s.tiles, c.tiles) << c.what;
        EXPECT_EQ(s.right->Width(), c.right) << c.what;
        EXPECT_EQ(s.Width(), c.width) << c.what;
        EXPECT_EQ(s.Height(), 30) << c.what;
        EXPECT_TRUE(SamePixels(s.Whole(), whole)) << c.what << ": the pieces put together are the picture";
        EXPECT_LT(s.Bytes(), static_cast<size_t>(c.width) * 30 * 4) << c.what;
    }
}

TEST(SlicedImageTest, APictureWithoutAWideMiddleIsKeptWhole) {
    // Fewer alike columns in the middle than two tiles.
    const Platform::Image narrow = Striped(40 + 2 * Art::SLICE_TILE - 1, 10, [](int x, int w) { return x < 20 || x >= w - 20; });
    const Platform::Image busy = Striped(500, 10, [](int, int) { return true; });
    for (const Platform::Image* img : {&narrow, &busy}) {
        const Art::SlicedImage s = Art::Slice(*img);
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
        EXPECT_LT(s.Bytes() * 2, static_cast<size_t>(p->Width()) * p->Height() * 4) << p->Width() << "x" << p->Height();
    }
}

}  // namespace
}  // namespace ArtTests
