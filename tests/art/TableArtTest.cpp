/*
 * Draws the pictures that lie on the card table and reads their pixels: glow and shadow around a
 * card, the empty slots, the stock mark and the felt. The card pieces are made for a card 100
 * wide, so fixed points such as x 50 lie on its middle line. Glow and shadow reach beyond the card
 * by a margin, which the tests ask for to find the card's edge. MaxAlpha serves where a whole
 * picture must stay faint.
 */
#include "art/TableArt.h"

#include <algorithm>

#include "ArtTestSupport.h"

namespace ArtTests {
namespace {

class TableArtTest : public ArtTest {};

// Scans each pixel, so a bound on the result holds everywhere in the picture; a fully clear one
// gives 0.
int MaxAlpha(const Platform::Image& img) {
    int a = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) a = std::max(a, Px(img, x, y).a);
    return a;
}

TEST_F(TableArtTest, HintGlowIsBrightAtTheCardEdgeAndFadesOutwards) {
    const auto glow = Art::HintGlow(100);
    const int m = Art::HintGlowMargin(100);
    const int midY = glow->Height() / 2;
    EXPECT_GT(Px(*glow, m, midY).a, 200);      // on the card's left edge
    EXPECT_LT(Px(*glow, 0, midY).a, 20);       // the far edge of the glow
    EXPECT_LT(Px(*glow, m + 30, midY).a, 10);  // well inside the card: the face stays visible
    // Halfway into the margin must be stronger than a quarter in, so the glow grows towards the
    // card.
    EXPECT_GT(Px(*glow, m / 2, midY).a, Px(*glow, m / 4, midY).a);
    const Rgba c = Px(*glow, m / 2, midY);
    EXPECT_GT(c.r, c.b + 60);  // warm gold
}

TEST_F(TableArtTest, SlotIsAFaintOutline) {
    const auto slot = Art::SlotOutline(100);
    EXPECT_LT(MaxAlpha(*slot), 160);
    EXPECT_GT(Px(*slot, 1, 70).a, Px(*slot, 50, 70).a);  // the outline is stronger than the inside
    EXPECT_EQ(Px(*slot, 0, 0).a, 0);
}

TEST_F(TableArtTest, FoundationSlotShowsItsLetterOverTheSlot) {
    const auto plain = Art::SlotOutline(100);
    const auto foundation = Art::FoundationSlot(100, Art::MakeGlyph(text, "A", 50, true));
    EXPECT_LT(MaxAlpha(*foundation), 160);
    int lighter = 0;
    // Counts pixels at least 21 alpha levels stronger than in the plain slot; each true comparison
    // adds 1. The area holds 50 * 60 = 3000 pixels, of which the letter must change more than 100.
    for (int y = 40; y < 100; ++y)
        for (int x = 25; x < 75; ++x) lighter += Px(*foundation, x, y).a > Px(*plain, x, y).a + 20;
    EXPECT_GT(lighter, 100);
}

TEST_F(TableArtTest, EmptyStockMarkIsAnOpaqueWhiteRingWithAnEmptyMiddle) {
    const auto stock = Art::EmptyStock(100);
    // 24 pixels to the right of the ring's centre at (50, 70).
    const Rgba onRing = Px(*stock, 50 + 24, 70);
    EXPECT_EQ(onRing.a, 255);
    // If the smallest channel is 255, all three are, so the ring is pure white.
    EXPECT_EQ(std::min({onRing.r, onRing.g, onRing.b}), 255);
    EXPECT_EQ(Px(*stock, 50, 70).a, 0);
}

TEST_F(TableArtTest, CardShadowIsDarkUnderTheCardAndFadesAtItsEdges) {
    const auto shadow = Art::CardShadow(100);
    const int m = Art::CardShadowMargin(100);
    const Rgba mid = Px(*shadow, shadow->Width() / 2, shadow->Height() / 2);
    EXPECT_GT(mid.a, 60);
    EXPECT_LT(std::max({mid.r, mid.g, mid.b}), 10);
    EXPECT_EQ(Px(*shadow, 0, 0).a, 0);
    EXPECT_LT(Px(*shadow, m / 4, shadow->Height() / 2).a, mid.a / 2);
}

TEST_F(TableArtTest, FeltIsOpaqueGreenDarkerAtTheCornersAndTheSameEachTime) {
    const auto felt = Art::Felt(360, 640);
    ASSERT_EQ(felt->Width(), 360);
    ASSERT_EQ(felt->Height(), 640);
    // Steps of 7 and 5 give a grid of 92 x 72 points, enough to cover the picture without reading
    // all 230400 pixels.
    for (int y = 0; y < 640; y += 7)
        for (int x = 0; x < 360; x += 5) {
            const Rgba p = Px(*felt, x, y);
            ASSERT_EQ(p.a, 255);
            ASSERT_GT(p.g, p.r + 20);
            ASSERT_GT(p.g, p.b + 10);
        }
    EXPECT_GT(Px(*felt, 180, 270).g, Px(*felt, 2, 2).g + 30);
    EXPECT_TRUE(SamePixels(*felt, *Art::Felt(360, 640)));
    // Painting all rows in one call must give the same pixels as Felt, so the result may not
    // depend on how the rows are divided among calls.
    Platform::Image inOnePiece(360, 640);
    Art::PaintFeltRows(inOnePiece, 0, 640);
    EXPECT_TRUE(SamePixels(*felt, inOnePiece));
}

}  // namespace
}  // namespace ArtTests
