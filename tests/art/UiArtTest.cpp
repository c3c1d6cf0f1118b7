/*
 * Checks the building blocks of the interface: icons, button backgrounds and popup panels. Icons
 * are tested for size, for being distinct, for the white that a tint can colour, for mirrored
 * pairs and for clear holes. Buttons and panels are read at a few points for their colours and
 * transparent corners. Loops over icons and button styles cast the index to the enum, so their
 * values must run from 0 without gaps.
 */
#include "art/UiArt.h"

#include <vector>

#include "ArtTestSupport.h"

namespace ArtTests {
namespace {

class UiArtTest : public ArtTest {};

TEST_F(UiArtTest, IconsAreSquareOfTheRequestedSizeAndAllDifferent) {
    for (const int size : {24, 72, 150}) {
        std::vector<Platform::ImagePtr> icons;
        for (int i = 0; i < Art::ICON_COUNT; ++i) {
            icons.push_back(Art::IconImage(static_cast<Art::Icon>(i), size));
            EXPECT_EQ(icons.back()->Width(), size);
            EXPECT_EQ(icons.back()->Height(), size);
        }
        // Starting j after i compares each pair once and no icon with itself.
        for (int i = 0; i < Art::ICON_COUNT; ++i)
            for (int j = i + 1; j < Art::ICON_COUNT; ++j) EXPECT_FALSE(SamePixels(*icons[i], *icons[j])) << i << " " << j;
    }
}

TEST_F(UiArtTest, PlainIconsAreWhiteSoThatATintColoursThem) {
    // Tinting multiplies colours, so white takes the tint as it is, while any other colour would
    // darken or shift it.
    for (const Art::Icon icon : {Art::Icon::Hint, Art::Icon::Settings, Art::Icon::Undo, Art::Icon::Lock, Art::Icon::Arcade,
                                 Art::Icon::Classic, Art::Icon::Rate, Art::Icon::Like, Art::Icon::Home, Art::Icon::Play,
                                 Art::Icon::Close, Art::Icon::Next, Art::Icon::Retry, Art::Icon::CardBacks,
                                 Art::Icon::ArrowLeft, Art::Icon::ArrowRight}) {
        const auto img = Art::IconImage(icon, 96);
        int white = 0;
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x) {
                const Rgba p = Px(*img, x, y);
                white += p.a == 255 && p.r == 255 && p.g == 255 && p.b == 255;
            }
        // More than 921 of the 9216 pixels must be fully white, so a thin or shaded shape fails.
        EXPECT_GT(white, 96 * 96 / 10) << static_cast<int>(icon);
    }
}

// Pairs of icons that point or lean opposite ways are each other's mirror images.
TEST_F(UiArtTest, LeftAndRightIconsAreMirrorImages) {
    const int size = 64;
    // Naming std::pair in the first entry fixes the list's type, which lets the second be written
    // with plain braces.
    for (const auto& [left, right] : {std::pair{Art::Icon::ArrowLeft, Art::Icon::ArrowRight}, {Art::Icon::Back, Art::Icon::Next}}) {
        const auto l = Art::IconImage(left, size), r = Art::IconImage(right, size);
        // Compares alpha at x with size - 1 - x, so column 0 meets column 63. Differences up to 8
        // are ignored as edge smoothing, and fewer than 64 of the 4096 pixels may exceed that.
        int differing = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) differing += std::abs(Px(*l, x, y).a - Px(*r, size - 1 - x, y).a) > 8;
        EXPECT_LT(differing, size) << static_cast<int>(left);
    }
}

// The icons with holes (the heart in the star, the spade on the fan, the door, the star in the cup)
// let the button's colour through them.
TEST_F(UiArtTest, CutOutIconsAreClearInTheirHoles) {
    const int size = 100;
    // Each row names an icon, a point inside its hole, and a second point on the solid part near
    // it.
    const struct { Art::Icon icon; int x, y, solidX, solidY; } holes[] = {
        {Art::Icon::Rate, 50, 55, 50, 39},
        {Art::Icon::Classic, 50, 44, 50, 28},
        {Art::Icon::Home, 50, 78, 32, 78},
        {Art::Icon::Arcade, 50, 34, 50, 50},
    };
    for (const auto& h : holes) {
        const auto img = Art::IconImage(h.icon, size);
        // The hole need not be fully clear, just well below opaque.
        EXPECT_LT(Px(*img, h.x, h.y).a, 100) << static_cast<int>(h.icon);
        EXPECT_EQ(Px(*img, h.solidX, h.solidY).a, 255) << static_cast<int>(h.icon) << " is solid around the hole";
    }
}

TEST_F(UiArtTest, FilledStarIsGoldAndEmptyStarIsNot) {
    // The point is 12 pixels below the centre, on the face of both stars.
    const Rgba filled = Px(*Art::IconImage(Art::Icon::StarFilled, 96), 48, 60);
    const Rgba empty = Px(*Art::IconImage(Art::Icon::StarEmpty, 96), 48, 60);
    EXPECT_GT(filled.r, 200);
    EXPECT_GT(filled.r, filled.b + 100);
    EXPECT_LT(std::abs(empty.r - empty.b), 40);
}

TEST_F(UiArtTest, ButtonsHaveTheirSizeTransparentCornersAndTheirOwnColour) {
    std::vector<Platform::ImagePtr> buttons;
    for (int i = 0; i < Art::BUTTON_STYLE_COUNT; ++i) {
        buttons.push_back(Art::ButtonBackground(240, 84, static_cast<Art::ButtonStyle>(i)));
        const auto& b = *buttons.back();
        ASSERT_EQ(b.Width(), 240);
        ASSERT_EQ(b.Height(), 84);
        EXPECT_EQ(Px(b, 0, 0).a, 0);
        EXPECT_EQ(Px(b, 120, 40).a, 255);
    }
    // Each pair of styles must differ clearly on average, not merely in some pixels, so that
    // players can tell them apart.
    for (int i = 0; i < Art::BUTTON_STYLE_COUNT; ++i)
        for (int j = i + 1; j < Art::BUTTON_STYLE_COUNT; ++j) EXPECT_GT(MeanColourDifference(*buttons[i], *buttons[j]), 15.0);
    // Styles were added in enum order, so the enum value is the index.
    const Rgba green = Px(*buttons[static_cast<int>(Art::ButtonStyle::Green)], 120, 50);
    EXPECT_GT(green.g, green.r + 50);
}

TEST_F(UiArtTest, PopupPanelIsCreamWithABlueHeaderWhenAsked) {
    const auto plain = Art::PopupPanel(400, 300);
    const auto titled = Art::PopupPanel(400, 300, 60);
    ASSERT_EQ(titled->Width(), 400);
    ASSERT_EQ(titled->Height(), 300);
    EXPECT_EQ(Px(*titled, 0, 0).a, 0);
    // The plain panel is read at the same point as the header, to show that the blue comes from
    // the header height and not from the panel itself.
    const Rgba body = Px(*titled, 200, 200), header = Px(*titled, 200, 40), plainTop = Px(*plain, 200, 40);
    EXPECT_EQ(body.a, 255);
    EXPECT_GT(body.r, 230);
    EXPECT_GT(header.b, header.r + 100);
    EXPECT_GT(plainTop.r, 230);
    Platform::Image inOnePiece(400, 300);
    // Painting rows 0 to 300 in one call must match PopupPanel exactly, header included.
    Art::PaintPopupRows(inOnePiece, 60, 0, 300);
    EXPECT_TRUE(SamePixels(*titled, inOnePiece));
}

}  // namespace
}  // namespace ArtTests
