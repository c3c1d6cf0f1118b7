// The CPU renderer: copies, blends, tints, scales and clips pictures into an opaque frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/SoftwareRenderer.h"

using namespace Platform;

namespace {

// Draws short lists of items into plain pixel arrays and compares the result with known colours,
// with a formula in floating point or with a second drawing. Pixels are 32-bit values with alpha
// in the top byte, then red, green and blue. A SoftwareRenderer remembers what it drew last and
// repaints only what changed, so the tests of repainting keep one renderer and one pixel array
// across draws, while the others use a new renderer for each picture. Exact colours are expected
// where pixels are copied, and small tolerances where integer mixing rounds.
constexpr int W = 8, H = 6;

struct Frame {
    // Starts at zero, alpha included, so a pixel the renderer never touched differs from one it
    // cleared to opaque black, 0xFF000000.
    std::vector<uint32_t> px = std::vector<uint32_t>(W * H, 0);
    uint32_t At(int x, int y) const { return px[y * W + x]; }
};

ImagePtr Solid(int w, int h, uint32_t colour) { return std::make_shared<Image>(w, h, colour); }

// Takes the top left corner and the size, and turns them into the centre and size that a DrawItem
// holds: 1, 1 with size 2 by 2 gets its centre at 2, 2. The default colour leaves a picture as it
// is, and the default fill draws its whole width.
DrawItem Item(ImagePtr img, float x, float y, float w, float h, Color c = {}, float fill = 1) {
    return {std::move(img), c, {{x + w / 2, y + h / 2}, {w, h}}, fill};
}

Frame Render(const DrawList& list) {
    Frame f;
    SoftwareRenderer r;
    // The last argument is the distance between rows in pixels, here the width itself, as the rows
    // lie back to back.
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
    // White at alpha 0x80 over black: 255 * 128 / 255 = 128, or 0x80 in each channel, while the
    // frame's own alpha stays full.
    EXPECT_EQ(f.At(0, 0), 0xFF808080u);
    EXPECT_EQ(f.At(1, 0), 0xFFFF0000u);
    EXPECT_EQ(f.At(2, 0), 0xFF000000u);  // fully transparent tint draws nothing
    // An item without a picture is a plain block of its colour.
    EXPECT_EQ(f.At(3, 0), 0xFF00FF00u);
}

TEST(SoftwareRendererTest, ScalesNearestClipsAndFillsFromTheLeft) {
    Image two(2, 1);
    two.At(0, 0) = 0xFFFF0000;
    two.At(1, 0) = 0xFF0000FF;
    auto img = std::make_shared<Image>(two);
    // The first item doubles the 2 by 1 picture, so each source pixel covers 2 by 2. The second
    // starts at 6, 4 and would reach 10, 8 in a frame of 8 by 6. The third is 4 wide and half
    // filled, so it covers columns 0 and 1.
    auto f = Render({Item(img, 0, 0, 4, 2), Item(img, 6, 4, 4, 4), Item(Solid(4, 1, 0xFFFFFFFF), 0, 3, 4, 1, {}, 0.5f)});
    EXPECT_EQ(f.At(0, 0), 0xFFFF0000u);
    EXPECT_EQ(f.At(1, 1), 0xFFFF0000u);
    EXPECT_EQ(f.At(2, 0), 0xFF0000FFu);
    EXPECT_EQ(f.At(3, 1), 0xFF0000FFu);
    // Column 7 is the second of the picture's four columns, which still shows the red left half;
    // clipping must not squeeze the picture into the space that is left.
    EXPECT_EQ(f.At(7, 5), 0xFFFF0000u);  // the part of a picture that overhangs the edge is clipped
    EXPECT_EQ(f.At(1, 3), 0xFFFFFFFFu);
    EXPECT_EQ(f.At(2, 3), 0xFF000000u);  // half filled
}

// Larger than a few tiles, so that a repaint of changed tiles leaves others untouched.
constexpr int BW = 150, BH = 110;

// A new renderer has no earlier list to compare with, so it paints everything. That makes this the
// reference for partial repaints.
std::vector<uint32_t> FullDraw(const DrawList& list) {
    std::vector<uint32_t> px(BW * BH, 0);
    SoftwareRenderer().Draw(list, px.data(), BW, BH, BW);
    return px;
}

// Red grows to the right and green downwards, so a tile painted with a shifted picture shows as a
// difference, which a single colour would hide. In a picture 40 wide the last column has red 39 *
// 255 / 40 = 248.
ImagePtr Gradient(int w, int h, uint8_t alpha) {
    auto img = std::make_shared<Image>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img->At(x, y) = uint32_t{alpha} << 24 | (x * 255 / w) << 16 | (y * 255 / h) << 8 | 0x40;
    return img;
}

TEST(SoftwareRendererTest, RepaintingWhatChangedGivesTheSamePictureAsDrawingItAll) {
    const auto felt = Gradient(40, 30, 255);
    const auto card = Gradient(30, 40, 255);
    const auto glass = Gradient(50, 20, 120);
    const DrawList before{Item(felt, 0, 0, BW, BH), Item(card, 10, 10, 30, 40), Item(card, 60, 20, 30, 40),
                          Item(nullptr, 0, 70, BW, 30, Color{0, 0, 0, 0.5f}), Item(glass, 90, 75, 50, 20)};
    // Gives a copy of the list with one item shifted; the original stays as it is for the other
    // cases.
    auto moved = [&](size_t i, float dx, float dy) {
        DrawList l = before;
        l[i].rect.centre = l[i].rect.centre + Vec2{dx, dy};
        return l;
    };
    struct Case {
        const char* what;
        DrawList after;
    };
    DrawList reordered = before;
    // These two cards do not overlap, so the order changes but the picture must not.
    std::swap(reordered[1], reordered[2]);
    DrawList inserted = before;
    // The new card spans x 35 to 65 and so lies over the first card (10 to 40) and under the
    // second (60 to 90). Being see-through, it comes out wrong if anything beneath it is not
    // repainted or is mixed in twice.
    inserted.insert(inserted.begin() + 2, Item(card, 35, 15, 30, 40, Color{1, 0.5f, 0.5f, 0.8f}));
    DrawList removed = before;
    removed.erase(removed.begin() + 1);
    DrawList tinted = before;
    tinted[4].color = Color{1, 1, 1, 0.3f};
    DrawList halfFilled = before;
    // The bar shrinks from 150 to 60 pixels, and the felt it darkened has to come back to the
    // right of that.
    halfFilled[3].fill = 0.4f;
    const Case cases[] = {
        {"a card moves across tiles", moved(1, 47.3f, 31.6f)},
        {"a card moves off the screen", moved(2, 100, 0)},
        {"cards swap places in the order", reordered},
        {"a card comes in between", inserted},
        {"a card goes", removed},
        {"a picture fades", tinted},
        {"a bar empties", halfFilled},
        {"the felt goes", DrawList(before.begin() + 1, before.end())},
        {"nothing changes", before},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> px(BW * BH, 0);
        SoftwareRenderer r;
        r.Draw(before, px.data(), BW, BH, BW);
        // Draws into the same pixels as before, since the renderer leaves unchanged tiles as the
        // first draw painted them.
        r.Draw(c.after, px.data(), BW, BH, BW);
        EXPECT_TRUE(px == FullDraw(c.after)) << c.what;
    }
}

TEST(SoftwareRendererTest, OnlyChangedTilesArePaintedAgainUntilForgotten) {
    const auto card = Gradient(20, 20, 255);
    const DrawList before{Item(card, 0, 0, 20, 20)};
    const DrawList after{Item(card, 100, 80, 20, 20)};
    std::vector<uint32_t> px(BW * BH, 0);
    SoftwareRenderer r;
    r.Draw(before, px.data(), BW, BH, BW);
    // The renderer does not know of this white pixel, so it survives only if its tile is left
    // alone.
    px[60 * BW + 60] = 0xFFFFFFFF;  // a tile the change does not touch
    r.Draw(after, px.data(), BW, BH, BW);
    EXPECT_EQ(px[60 * BW + 60], 0xFFFFFFFFu);
    EXPECT_EQ(px[5 * BW + 5], 0xFF000000u) << "where the card was is cleared";
    // After Forget the same list is painted in full, which also wipes out the white pixel.
    r.Forget();
    r.Draw(after, px.data(), BW, BH, BW);
    EXPECT_TRUE(px == FullDraw(after));
}

TEST(SoftwareRendererTest, BlendsWithinOneOfTheExactMix) {
    // Every alpha over a few backgrounds, straight and tinted, against the exact mix in floating point.
    for (uint32_t a = 0; a < 256; a += 3)
        for (const uint32_t back : {0xFF000000u, 0xFFFFFFFFu, 0xFF3C8A11u})
            for (const Color tint : {Color{}, Color{0.5f, 1, 0.25f, 0.7f}}) {
                // The source is red 200, green 100 and blue 20 with the alpha under test. For
                // example, at alpha 255 with the second tint over white, red becomes 200 * 0.5 *
                // 0.7 + 255 * 0.3 = 146.5.
                const uint32_t src = a << 24 | 0xC86414;
                std::vector<uint32_t> px(4, 0);
                SoftwareRenderer().Draw({Item(Solid(2, 2, back), 0, 0, 2, 2), Item(Solid(2, 2, src), 0, 0, 2, 2, tint)},
                                        px.data(), 2, 2, 2);
                const float ta = a / 255.0f * tint.a;
                const float tc[] = {tint.r, tint.g, tint.b};
                for (int ch = 0; ch < 3; ++ch) {
                    // Channels 0, 1 and 2 are red, green and blue, at bits 16, 8 and 0.
                    const int shift = 16 - 8 * ch;
                    const float s = ((src >> shift) & 0xFF) * tc[ch], d = static_cast<float>((back >> shift) & 0xFF);
                    const float exact = s * ta + d * (1 - ta);
                    EXPECT_LE(std::fabs(static_cast<float>((px[3] >> shift) & 0xFF) - exact), 1.5f)
                        << "alpha " << a << " channel " << ch << " tint alpha " << tint.a;
                }
                EXPECT_EQ(px[3] >> 24, 255u);
            }
}

TEST(SoftwareRendererTest, StretchesSmoothPicturesBilinearly) {
    Image two(2, 1);
    two.At(0, 0) = 0xFFFF0000;
    two.At(1, 0) = 0xFF0000FF;
    // Without this flag the picture would be scaled to the nearest pixel and show two flat halves.
    two.SetSmooth(true);
    auto img = std::make_shared<Image>(two);
    std::vector<uint32_t> px(8, 0);
    SoftwareRenderer().Draw({Item(img, 0, 0, 8, 1)}, px.data(), 8, 1, 8);
    // The centre of pixel 0 falls at 0.5 * 2 / 8 = 0.125 in the picture, left of the first source
    // pixel's centre at 0.5. The edge colour is held there, so the ends are pure and not mixed.
    EXPECT_EQ(px[0], 0xFFFF0000u);
    EXPECT_EQ(px[7], 0xFF0000FFu);
    for (int x = 1; x < 8; ++x) {
        EXPECT_LE((px[x] >> 16) & 0xFF, (px[x - 1] >> 16) & 0xFF) << x;  // red fades
        EXPECT_GE(px[x] & 0xFF, px[x - 1] & 0xFF) << x;                  // as blue comes
    }
    // The centre of pixel 4 falls at 4.5 * 2 / 8 = 1.125, which is 0.625 of the way from the red
    // centre to the blue one: about 96 red and 159 blue, well above the limit of 40.
    const uint32_t mid = px[4];
    EXPECT_GT((mid >> 16) & 0xFF, 40u);
    EXPECT_GT(mid & 0xFF, 40u) << "the middle is a mix, not one of the two";
}

TEST(SoftwareRendererTest, FillsWithinOneOfTheExactMix) {
    // A plain block of every alpha over a few backgrounds, against the exact mix in floating point.
    for (uint32_t a = 0; a < 256; a += 5)
        for (const uint32_t back : {0xFF000000u, 0xFFFFFFFFu, 0xFF3C8A11u}) {
            const Color c{0.8f, 0.3f, 0.05f, a / 255.0f};
            std::vector<uint32_t> px(4, 0);
            SoftwareRenderer().Draw({Item(Solid(2, 2, back), 0, 0, 2, 2), Item(nullptr, 0, 0, 2, 2, c)}, px.data(), 2, 2, 2);
            const float fc[] = {c.r, c.g, c.b};
            for (int ch = 0; ch < 3; ++ch) {
                const int shift = 16 - 8 * ch;
                // A block's colour is rounded to whole bytes before it is mixed, so the exact
                // value starts from the rounded one: 0.05 * 255 = 12.75 counts as 13.
                const float s = std::round(fc[ch] * 255), d = static_cast<float>((back >> shift) & 0xFF);
                const float exact = s * a / 255.0f + d * (1 - a / 255.0f);
                EXPECT_LE(std::fabs(static_cast<float>((px[3] >> shift) & 0xFF) - exact), 1.0f)
                    << "alpha " << a << " channel " << ch;
            }
            EXPECT_EQ(px[3] >> 24, 255u);
        }
}

TEST(SoftwareRendererTest, TellsWhereItRepainted) {
    const auto card = Gradient(20, 20, 255);
    std::vector<uint32_t> px(BW * BH, 0);
    SoftwareRenderer r;
    r.Draw({Item(card, 0, 0, 20, 20)}, px.data(), BW, BH, BW);
    ASSERT_EQ(r.Repainted().size(), 1u) << "the first draw paints all";
    // x1 and y1 lie one past the last pixel, so a full repaint ends at the frame's width and
    // height.
    EXPECT_EQ(r.Repainted()[0].x1, BW);
    EXPECT_EQ(r.Repainted()[0].y1, BH);
    // The list is built anew, but with the same picture, place and colour, and that has to count
    // as unchanged.
    r.Draw({Item(card, 0, 0, 20, 20)}, px.data(), BW, BH, BW);
    EXPECT_TRUE(r.Repainted().empty()) << "nothing changed";
    r.Draw({Item(card, 100, 80, 20, 20)}, px.data(), BW, BH, BW);
    // The old place (tile 0, 0) and the new one (tiles 3..4 by 2..3), nothing else.
    int area = 0;
    bool old = false, now = false;
    for (const auto& b : r.Repainted()) {
        area += (b.x1 - b.x0) * (b.y1 - b.y0);
        // Looks for a box that contains the point 5, 5 inside the old place; the next line does so
        // for 110, 90, the middle of the new one. The results are gathered over all boxes, as the
        // repaint may come in several.
        old |= b.x0 <= 5 && b.x1 > 5 && b.y0 <= 5 && b.y1 > 5;
        now |= b.x0 <= 110 && b.x1 > 110 && b.y0 <= 90 && b.y1 > 90;
    }
    EXPECT_TRUE(old && now);
    // One tile for the old place and four for the new one is the most that may be painted.
    EXPECT_LE(area, 5 * SoftwareRenderer::TILE * SoftwareRenderer::TILE);
}

TEST(SoftwareRendererTest, SmoothScalingStretchesEveryScaledPictureBilinearly) {
    Image two(2, 1);
    two.At(0, 0) = 0xFFFF0000;
    two.At(1, 0) = 0xFF0000FF;
    auto img = std::make_shared<Image>(two);  // not smooth of its own
    // Gives pixel 4 of the stretched row, which lies between the two source centres, so the two
    // ways of scaling differ there.
    auto middle = [&](bool smooth) {
        std::vector<uint32_t> px(8, 0);
        SoftwareRenderer r;
        r.SetSmoothScaling(smooth);
        r.Draw({Item(img, 0, 0, 8, 1)}, px.data(), 8, 1, 8);
        return px[4];
    };
    EXPECT_TRUE(middle(false) == 0xFFFF0000u || middle(false) == 0xFF0000FFu) << "nearest: one of the two";
    const uint32_t mix = middle(true);
    EXPECT_GT((mix >> 16) & 0xFF, 40u);
    EXPECT_GT(mix & 0xFF, 40u) << "bilinear: a mix of the two";
}

}  // namespace

namespace {

// A channel of a pixel as a number.
float Ch(uint32_t p, int shift) { return static_cast<float>((p >> shift) & 0xFF); }

// Mixed pixels from a fixed seed: every row length and position has other values.
uint32_t Mixed(uint32_t i) {
    // Unsigned arithmetic wraps around, so this is well defined, and the same index always gives
    // the same pixel: a failure shows up again in the next run.
    uint32_t x = i * 2654435761u + 12345;
    x ^= x >> 13;
    return x * 2246822519u;
}

}  // namespace

TEST(SoftwareRendererTest, RowsOfEveryLengthMixEveryPixelAlike) {
    // Rows are mixed many pixels at a time: rows of awkward lengths, each pixel with its own alpha,
    // colour and background, straight, tinted and as a plain block, against the exact mix.
    for (const int n : {1, 3, 4, 5, 7, 15, 17, 33, 70}) {
        auto back = std::make_shared<Image>(n, 1);
        auto over = std::make_shared<Image>(n, 1);
        for (int x = 0; x < n; ++x) {
            // The background is made opaque, so it goes into the frame unchanged and can serve as
            // the exact lower colour below. The upper row keeps its mixed alpha.
            back->At(x, 0) = 0xFF000000u | Mixed(x + 100 * n);
            over->At(x, 0) = Mixed(x + 7 + 1000 * n);
        }
        const Color tint{0.5f, 1, 0.25f, 0.7f}, block{0.8f, 0.3f, 0.05f, 0.45f};
        struct Case {
            const char* what;
            DrawItem item;
        };
        // All three cases lie over the same background, so they differ only in how the upper
        // colour is made.
        const Case cases[] = {{"straight", Item(over, 0, 0, n, 1)},
                              {"tinted", Item(over, 0, 0, n, 1, tint)},
                              {"plain block", Item(nullptr, 0, 0, n, 1, block)}};
        for (const Case& c : cases) {
            std::vector<uint32_t> px(n, 0);
            SoftwareRenderer().Draw({Item(back, 0, 0, n, 1), c.item}, px.data(), n, 1, n);
            for (int x = 0; x < n; ++x) {
                const uint32_t s = over->At(x, 0), d = back->At(x, 0);
                const bool plain = !c.item.image;
                const Color k = c.item.color;
                // A block has its alpha rounded to a byte as well, so 0.45 counts as 115 / 255. A
                // picture's alpha is multiplied by the tint's without that rounding, and its
                // colour channels likewise.
                const float a = plain ? std::round(k.a * 255) / 255 : Ch(s, 24) / 255 * k.a;
                const float src[] = {plain ? std::round(k.r * 255) : Ch(s, 16) * k.r,
                                     plain ? std::round(k.g * 255) : Ch(s, 8) * k.g,
                                     plain ? std::round(k.b * 255) : Ch(s, 0) * k.b};
                for (int ch = 0; ch < 3; ++ch) {
                    const int shift = 16 - 8 * ch;
                    const float exact = src[ch] * a + Ch(d, shift) * (1 - a);
                    EXPECT_LE(std::fabs(Ch(px[x], shift) - exact), 1.5f)
                        << c.what << ", " << n << " pixels, pixel " << x << " channel " << ch;
                }
                EXPECT_EQ(px[x] >> 24, 255u) << c.what << ", " << n << " pixels, pixel " << x;
            }
        }
    }
}

TEST(SoftwareRendererTest, StretchesAsTheExactBilinearFilter) {
    // The felt's four times, an uneven ratio and a shrink, against bilinear filtering in floating
    // point (pixel centres mapped to the picture's, the edges held). Weights in 256ths and two
    // truncating steps leave a few units; a wrong tap or weight is off by far more.
    struct Case {
        int w, h, sw, sh;
    };
    // The last case shrinks the width from 40 to 37 but stretches the height from 2 to 9, so the
    // two directions need separate steps.
    for (const Case c : {Case{5, 4, 20, 16}, Case{7, 3, 17, 11}, Case{40, 2, 37, 9}}) {
        auto img = std::make_shared<Image>(c.w, c.h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) img->At(x, y) = 0xFF000000u | Mixed(x + 31 * y);
        img->SetSmooth(true);
        std::vector<uint32_t> px(c.sw * c.sh, 0);
        SoftwareRenderer().Draw({Item(img, 0, 0, c.sw, c.sh)}, px.data(), c.sw, c.sh, c.sw);
        // Finds the two source pixels around u and the weight of the second. From 5 to 20 pixels,
        // x = 3 gives u = 0.875 and f = 0.375: pixels 0 and 1, with weight 0.375 on pixel 1. At x
        // = 19, f is 4.375 and both indices stop at 4, so the edge colour is held; at x = 0, f is
        // cut off at 0.
        auto tap = [](float u, int size, int& i0, int& i1, float& w) {
            const float f = std::max(0.0f, u - 0.5f);
            i0 = std::min(size - 1, static_cast<int>(f));
            i1 = std::min(size - 1, i0 + 1);
            w = f - static_cast<int>(f);
        };
        for (int y = 0; y < c.sh; ++y)
            for (int x = 0; x < c.sw; ++x) {
                int x0, x1, y0, y1;
                float wx, wy;
                // Adding 0.5 takes the centre of the target pixel; without it the whole picture
                // would be sampled too far to the left.
                tap((x + 0.5f) * c.w / c.sw, c.w, x0, x1, wx);
                tap((y + 0.5f) * c.h / c.sh, c.h, y0, y1, wy);
                for (int shift = 0; shift < 24; shift += 8) {
                    const float top = Ch(img->At(x0, y0), shift) * (1 - wx) + Ch(img->At(x1, y0), shift) * wx;
                    const float bottom = Ch(img->At(x0, y1), shift) * (1 - wx) + Ch(img->At(x1, y1), shift) * wx;
                    const float exact = top * (1 - wy) + bottom * wy;
                    EXPECT_LE(std::fabs(Ch(px[y * c.sw + x], shift) - exact), 3.0f)
                        << c.w << "x" << c.h << " to " << c.sw << "x" << c.sh << " at " << x << "," << y;
                }
                EXPECT_EQ(px[y * c.sw + x] >> 24, 255u);
            }
    }
}
