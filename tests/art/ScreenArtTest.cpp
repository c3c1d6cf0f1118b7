/*
 * Draws the pictures of the game's screens at chosen sizes and checks them by reading single
 * pixels, so no stored reference pictures are needed. A typical test asks Art for a picture, picks
 * a point by arithmetic on the size, and compares the colour or alpha there with a loose bound,
 * which leaves room for small changes of shade. Where a picture has a layout function, its spots
 * are offsets from the picture's centre with y pointing up, while Px counts from the top left with
 * y pointing down, so the tests convert between the two. The last tests cover degenerate sizes and
 * the popup backdrop's colour.
 */
#include "art/ScreenArt.h"

#include <functional>
#include <string>

#include "ArtTestSupport.h"
#include "art/CardMetrics.h"

namespace ArtTests {
namespace {

class ScreenArtTest : public ArtTest {};

// One row of the size test: how to make a picture from a base size, and how to work out from that
// same size what it should measure.
struct SizeCase {
    std::string name;
    std::function<Platform::ImagePtr(int)> make;  // from a base size in pixels
    // Both take the base size that was given to make, not the finished picture's size.
    std::function<int(int)> width, height;
};

// Serves as the expected measure where a side equals the base size itself.
int Same(int v) { return v; }

// Runs each maker at an even and an odd size, because halving and margins round differently there:
// a base of 203 gives a height of 203 / 2 = 101.
TEST_F(ScreenArtTest, EveryPieceHasTheSizeAsked) {
    // The card-back pictures are asked for by card size but reach beyond the card by a margin on
    // both sides, so the expected side is the card's own plus two margins.
    const auto framed = [](int card) { return Art::CardMetrics(card).w + 2 * Art::CardFrameMargin(card); };
    const auto framedHigh = [](int card) { return Art::CardMetrics(card).h + 2 * Art::CardFrameMargin(card); };
    // Must round as the s / 2 in the table does, or odd sizes would fail for no fault of the
    // picture.
    const auto half = [](int v) { return v / 2; };
    const SizeCase cases[] = {
        {"level tile", [](int s) { return Art::LevelTile(s); }, Same, Same},
        {"level lock", [](int s) { return Art::LevelLock(s); }, Same, Same},
        {"active dot", [](int s) { return Art::PageDot(s, true); }, Same, Same},
        {"inactive dot", [](int s) { return Art::PageDot(s, false); }, Same, Same},
        {"result star", [](int s) { return Art::ResultStar(s, true); }, Same, Same},
        {"best times", [](int s) { return Art::BestTimesPlate(s, s / 2); }, Same, half},
        {"sound on", [](int s) { return Art::SoundSwitch(s, s / 2, true); }, Same, half},
        {"sound off", [](int s) { return Art::SoundSwitch(s, s / 2, false); }, Same, half},
        {"loading track", [](int s) { return Art::LoadingTrack(s, s / 2); }, Same, half},
        {"loading fill", [](int s) { return Art::LoadingFill(s, s / 2); }, Same, half},
        {"ribbon", [](int s) { return Art::Ribbon(s, s / 2); }, Same, half},
        {"back frame", [](int s) { return Art::CardBackFrame(s); }, framed, framedHigh},
        {"back selection", [](int s) { return Art::CardBackSelection(s); }, framed, framedHigh},
    };
    for (const SizeCase& c : cases)
        for (const int size : {90, 203}) {
            const auto img = c.make(size);
            // Stops the test on a null picture, since the next lines dereference it.
            ASSERT_TRUE(img) << c.name;
            EXPECT_EQ(img->Width(), c.width(size)) << c.name << " at " << size;
            EXPECT_EQ(img->Height(), c.height(size)) << c.name << " at " << size;
        }
}

TEST_F(ScreenArtTest, LevelTileIsAnOpaqueBlueFaceWithTransparentCorners) {
    const int size = 150;
    const auto tile = Art::LevelTile(size);
    EXPECT_EQ(Px(*tile, 0, 0).a, 0);
    EXPECT_EQ(Px(*tile, size - 1, 0).a, 0);
    const Art::LevelTileSpots spots = Art::LevelTileLayout(size);
    // Turns the number's spot into a pixel: x is added to the centre, y is subtracted because it
    // points up. The tile is drawn without a number, so the face itself is read here.
    const Rgba middle = Px(*tile, size / 2 + static_cast<int>(spots.number.x), size / 2 - static_cast<int>(spots.number.y));
    EXPECT_EQ(middle.a, 255);
    EXPECT_GT(middle.b, middle.r + 60);
}

// Works on the layout alone and draws nothing. With y pointing up, a thing's top edge is its y
// plus half its height, and the tile reaches from -half to +half both ways.
TEST_F(ScreenArtTest, LevelSpotsLieInsideTheTileWithTheStarsUnderTheNumberInARow) {
    for (const int size : {97, 175}) {
        const Art::LevelTileSpots s = Art::LevelTileLayout(size);
        // Divided as a float so that an odd size keeps its half pixel: 97 gives 48.5.
        const float half = size / 2.0f;
        EXPECT_GT(s.numberHeight, size * 0.2f);
        for (int i = 0; i < 3; ++i) {
            // The star's top edge has to be lower than the bottom edge of the digits.
            EXPECT_LT(s.stars[i].y + s.starSize / 2.0f, s.number.y - s.numberHeight / 2) << "star " << i << " below the digits";
            EXPECT_GT(s.stars[i].x - s.starSize / 2.0f, -half) << i;
            EXPECT_LT(s.stars[i].x + s.starSize / 2.0f, half) << i;
            EXPECT_GT(s.stars[i].y - s.starSize / 2.0f, -half) << i;
        }
        EXPECT_LT(s.stars[0].x, s.stars[1].x);
        EXPECT_LT(s.stars[1].x, s.stars[2].x);
        // Compares the distance of the centres with the stars' size; a tenth less is allowed, so
        // for a size of 40 the centres must be 36 or more apart.
        EXPECT_GE(s.stars[2].x - s.stars[1].x, s.starSize * 0.9f) << "stars must not overlap";
    }
}

TEST_F(ScreenArtTest, LockCoverIsTranslucentGreyWithAnOpaqueGoldPadlock) {
    const int size = 150;
    const auto lock = Art::LevelLock(size);
    EXPECT_EQ(Px(*lock, 0, 0).a, 0);
    const Rgba edge = Px(*lock, size / 2, 14);  // the upper face, above the padlock
    // The two bounds together mean translucent: strong enough to grey the tile, yet letting it
    // show through.
    EXPECT_GT(edge.a, 120);
    EXPECT_LT(edge.a, 245);
    EXPECT_LT(std::abs(edge.r - edge.b), 40);
    // At size 150 this is the pixel (57, 90), left of the middle and a little below it.
    const Rgba body = Px(*lock, size / 2 - size / 8, static_cast<int>(size * 0.6f));  // the padlock's body
    EXPECT_EQ(body.a, 255);
    EXPECT_GT(body.r, body.b + 80);
}

TEST_F(ScreenArtTest, ActiveDotIsBrightAndOpaqueTheOtherFaint) {
    const int size = 40;
    // The picture is a temporary that lasts until the end of the statement; the pixel is kept as a
    // value, so it can be used afterwards.
    const Rgba on = Px(*Art::PageDot(size, true), size / 2, size / 2);
    const Rgba off = Px(*Art::PageDot(size, false), size / 2, size / 2);
    EXPECT_EQ(on.a, 255);
    EXPECT_GT(on.r, 220);
    EXPECT_LT(off.a, 160);
    EXPECT_EQ(Px(*Art::PageDot(size, false), 0, 0).a, 0);
}

TEST_F(ScreenArtTest, FilledResultStarIsGoldInAGlowAndTheEmptyOneHasNoGlow) {
    const int size = 150;
    const auto filled = Art::ResultStar(size, true), empty = Art::ResultStar(size, false);
    const Rgba gold = Px(*filled, size / 2, size / 2), slate = Px(*empty, size / 2, size / 2);
    EXPECT_GT(gold.r, 220);
    EXPECT_GT(gold.r, gold.b + 100);
    EXPECT_LT(std::abs(slate.r - slate.b), 40);
    // The point (37, 30) is nearly clear in the empty star's picture, so it lies beside the star,
    // and any alpha found there in the filled one comes from the glow.
    EXPECT_GT(Px(*filled, size / 4, size / 5).a, 20) << "glow beside the star";
    EXPECT_LT(Px(*empty, size / 4, size / 5).a, 10);
    EXPECT_EQ(Px(*filled, 0, 0).a, 0);
}

TEST_F(ScreenArtTest, BestTimesRowsAreLedByGoldSilverAndBronzeMedals) {
    const int w = 520, h = 300;
    const auto plate = Art::BestTimesPlate(w, h);
    const Art::BestTimesSpots s = Art::BestTimesLayout(w, h);
    // Rows run from top to bottom, so with y pointing up their values fall.
    EXPECT_GT(s.rowY[0], s.rowY[1]);
    EXPECT_GT(s.rowY[1], s.rowY[2]);
    EXPECT_GT(s.textLeft, s.medalX);
    Rgba medal[3];
    // Taking 0.17 of the row height off rowY moves the point down. If rowY were 60 and rowHeight
    // 80, the offset would be 46 and the pixel row 150 - 46 = 104, against 90 at the row's centre.
    for (int i = 0; i < 3; ++i) {
        // The lower part of the medal's face, below its star.
        medal[i] = Px(*plate, w / 2 + static_cast<int>(s.medalX), h / 2 - static_cast<int>(s.rowY[i] - s.rowHeight * 0.17f));
        EXPECT_EQ(medal[i].a, 255) << i;
        const Rgba text = Px(*plate, w / 2 + static_cast<int>(s.textLeft) + 40, h / 2 - static_cast<int>(s.rowY[i]));
        EXPECT_EQ(text.a, 255) << "the row's bed is opaque";
        EXPECT_GT(text.r, 180) << "and light, for dark text";
    }
    // Gold and bronze are both far redder than blue, so the green channel is what tells them
    // apart; silver is known by red and blue being close.
    EXPECT_GT(medal[0].r - medal[0].b, 100) << "gold";
    EXPECT_LT(std::abs(medal[1].r - medal[1].b), 40) << "silver";
    EXPECT_GT(medal[2].r - medal[2].b, 60) << "bronze";
    EXPECT_LT(medal[2].g, medal[0].g) << "bronze is darker than gold";
}

TEST_F(ScreenArtTest, SoundSwitchIsGreenWithTheKnobRightWhenOnAndGreyWithTheKnobLeftWhenOff) {
    const int w = 150, h = 72;
    const auto on = Art::SoundSwitch(w, h, true), off = Art::SoundSwitch(w, h, false);
    EXPECT_FALSE(SamePixels(*on, *off));
    // Just inside the knob's top on each side, and the pill's free half.
    const int knobY = h / 5, leftX = h / 2, rightX = w - h / 2;
    // For 150 x 72 the knob is read at y 14, at x 114 when on and x 36 when off, which are the
    // centres of the pill's two round ends.
    const Rgba onKnob = Px(*on, rightX, knobY), offKnob = Px(*off, leftX, knobY);
    EXPECT_GT(onKnob.r, 220);
    EXPECT_GT(offKnob.r, 220);
    // The half without the knob shows the track's colour, so on is read at the left and off at the
    // right, at y 50.
    const Rgba onFree = Px(*on, leftX, h / 2 + h / 5), offFree = Px(*off, rightX, h / 2 + h / 5);
    EXPECT_GT(onFree.g, onFree.r + 40);
    EXPECT_LT(std::abs(offFree.r - offFree.g), 25);
    EXPECT_EQ(Px(*on, 0, 0).a, 0);
}

TEST_F(ScreenArtTest, SelectionLeavesTheBackInSightAndTheFrameGivesItABed) {
    const int card = 150, m = Art::CardFrameMargin(card);
    const Art::CardMetrics metrics(card);
    const auto mark = Art::CardBackSelection(card), frame = Art::CardBackFrame(card);
    const int cx = mark->Width() / 2, cy = mark->Height() / 2;
    EXPECT_EQ(Px(*mark, cx, cy).a, 0) << "the chosen back shows through";
    // Two pixels outside the card's left edge, inside the margin where the ring runs.
    const Rgba ring = Px(*mark, m - 2, cy);
    EXPECT_GT(ring.a, 200);
    EXPECT_GT(ring.r, ring.b + 80) << "gold";
    // The badge sits at the card's top right corner. Both offsets come from the card's width, and
    // the margin is added because the picture starts outside the card.
    const Rgba badge = Px(*mark, m + metrics.w - metrics.w / 14, m + metrics.w / 14 + metrics.w / 10);  // under the tick
    EXPECT_EQ(badge.a, 255);
    const Rgba bed = Px(*frame, cx, cy);
    EXPECT_EQ(bed.a, 255);
    EXPECT_LT(bed.r, 60);
    const Rgba rim = Px(*frame, m / 3, cy);
    EXPECT_GT(rim.r, rim.b + 60) << "gold";
}

TEST_F(ScreenArtTest, LoadingFillLiesInsideTheTrack) {
    const int w = 420, h = 40;
    const auto track = Art::LoadingTrack(w, h), fill = Art::LoadingFill(w, h);
    const Rgba groove = Px(*track, w / 2, h / 2);
    EXPECT_GT(groove.a, 200);
    EXPECT_LT(groove.g, 90);
    const Rgba bar = Px(*fill, w / 4, h / 2);
    EXPECT_EQ(bar.a, 255);
    EXPECT_GT(bar.r, bar.b + 120) << "orange";
    // Reads the second column from each end over the full height, so a fill that touches the rim
    // in a single row fails.
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(Px(*fill, 1, y).a, 0) << "the track's rim stays in sight";
        EXPECT_EQ(Px(*fill, w - 2, y).a, 0);
    }
    EXPECT_EQ(Px(*fill, w / 2, 0).a, 0);
}

TEST_F(ScreenArtTest, RibbonBandIsOpaqueRedWhereItsTextGoes) {
    const int w = 640, h = 120;
    const auto ribbon = Art::Ribbon(w, h);
    // The band is centred above the picture's middle by RibbonRise, which is subtracted because
    // pixel rows count downwards.
    const int bandY = static_cast<int>(h / 2 - Art::RibbonRise(h));
    const Rgba band = Px(*ribbon, w / 2, bandY);
    EXPECT_EQ(band.a, 255);
    EXPECT_GT(band.r, band.g + 100);
    // The band's centre has h / 2 - rise of room above it, so the band may be twice that high. A
    // rise of 10 in a height of 120 would allow 100, plus 1 for rounding.
    EXPECT_LE(Art::RibbonBand(h), h - 2 * Art::RibbonRise(h) + 1) << "the band stays inside the picture";
    EXPECT_EQ(Px(*ribbon, 2, 2).a, 0);
    EXPECT_EQ(Px(*ribbon, w / 2, h - 2).a, 0);
}

TEST_F(ScreenArtTest, TinySizesStillGivePictures) {
    // Zero, negative, tiny and huge requests must still give a picture of at least one pixel each
    // way, so callers need no size check of their own.
    for (const auto& img : {Art::LevelTile(0), Art::LevelLock(-5), Art::PageDot(1, true), Art::ResultStar(2, false),
                            Art::BestTimesPlate(0, 0), Art::SoundSwitch(1, 1, true), Art::LoadingTrack(0, 0),
                            Art::LoadingFill(3, 1), Art::Ribbon(0, 0), Art::CardBackFrame(0), Art::CardBackSelection(10000)}) {
        ASSERT_TRUE(img);
        EXPECT_GT(img->Width(), 0);
        EXPECT_GT(img->Height(), 0);
    }
}

TEST_F(ScreenArtTest, BackdropDimsWithoutHidingWhatIsBehind) {
    // Colour parts are not negative, so a sum of 0 means that all three are 0, which is black.
    EXPECT_EQ(Art::POPUP_BACKDROP.r + Art::POPUP_BACKDROP.g + Art::POPUP_BACKDROP.b, 0);
    EXPECT_GT(Art::POPUP_BACKDROP.a, 0.4f);
    EXPECT_LT(Art::POPUP_BACKDROP.a, 0.8f);
}

}  // namespace
}  // namespace ArtTests
