/*
 * Draws the game's title, a word beneath a fan of cards, and checks its size, its clear edges and
 * that word and cards are both there. The word is made first by TitleWord and handed to GameTitle,
 * which scales it down when it is too wide. Letters are recognised by counting golden pixels in
 * the lower third, and a card by a bright opaque pixel near the top.
 */
#include "art/TitleArt.h"

#include "ArtTestSupport.h"

namespace ArtTests {
namespace {

class TitleArtTest : public ArtTest {};

// Counts the pixels of the lower part (where the word stands) that are opaque and golden.
int GoldenPixelsBelowTheFan(const Platform::Image& img) {
    // Starts at two thirds of the height: row 160 of 240.
    int n = 0;
    for (int y = img.Height() * 2 / 3; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            const Rgba p = Px(img, x, y);
            n += p.a == 255 && p.r > 200 && p.r > p.b + 80;
        }
    return n;
}

TEST_F(TitleArtTest, TitleIsTwiceAsWideAsHighAndShowsTheWordUnderTheCards) {
    for (const int width : {480, 864}) {
        const auto title = Art::GameTitle(Art::TitleWord(text, width), width);
        ASSERT_EQ(title->Width(), width);
        ASSERT_EQ(title->Height(), Art::TitleHeight(width));
        EXPECT_EQ(Art::TitleHeight(width), width / 2);
        // The bound grows with the area: 1152 pixels at width 480 and 3732 at 864.
        EXPECT_GT(GoldenPixelsBelowTheFan(*title), width * width / 200) << width;
        EXPECT_EQ(Px(*title, 0, 0).a, 0);
        // A white card of the fan stands in the upper middle.
        const Rgba card = Px(*title, width / 2 + width / 12, title->Height() / 8);
        EXPECT_EQ(card.a, 255);
        EXPECT_GT(card.r + card.g + card.b, 600);
    }
}

TEST_F(TitleArtTest, ALongWordIsScaledDownToFitTheWidth) {
    const int width = 400;
    Art::Glyph wide = Art::TitleWord(text, width * 3);  // three times too large
    const auto title = Art::GameTitle(wide, width);
    // Clear first and last columns show that the word was not cut off at the sides; the count
    // after the loop shows that it was not left out instead.
    for (int y = 0; y < title->Height(); ++y) {
        EXPECT_EQ(Px(*title, 0, y).a, 0) << y;
        EXPECT_EQ(Px(*title, width - 1, y).a, 0) << y;
    }
    EXPECT_GT(GoldenPixelsBelowTheFan(*title), 0);
}

TEST_F(TitleArtTest, WithoutLettersTheCardsAloneAreDrawn) {
    const auto title = Art::GameTitle(Art::Glyph{}, 480);
    EXPECT_EQ(title->Height(), 240);
    // Without a word nothing golden may be left, which also shows that the count in the other
    // tests comes from the letters.
    EXPECT_EQ(GoldenPixelsBelowTheFan(*title), 0);
    EXPECT_EQ(Px(*title, 240 + 40, 30).a, 255);
}

}  // namespace
}  // namespace ArtTests
