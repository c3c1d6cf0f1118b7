/*
 * Checks that the sizes and pictures built for a screen agree with each other. ArtSizes::ForScreen
 * turns a screen width into piece sizes, and BuildArtSet turns a text rasterizer, a width and a
 * height into finished pictures. The tests take the same sizes on their own and compare them with
 * what the set holds, first by dimensions and then pixel by pixel against pieces made singly.
 * Other tests hold limits for a 600 pixel wide screen and demand that the card backs can be told
 * apart.
 */
#include "art/ArtSet.h"
#include "art/TableArt.h"

#include "art/ScreenArt.h"
#include "art/TitleArt.h"

#include "ArtTestSupport.h"

namespace ArtTests {
namespace {

class ArtSetTest : public ArtTest {};

// The design width is 800, where a card is 100 wide, so a 1080 screen gives 100 * 1080 / 800 =
// 135. The icon check uses integer division and so expects the same rounding down as the size
// code.
TEST_F(ArtSetTest, SizesFollowTheScreenWidth) {
    const Art::ArtSizes design = Art::ArtSizes::ForScreen(800), phone = Art::ArtSizes::ForScreen(1080);
    EXPECT_EQ(design.cardWidth, 100);
    EXPECT_EQ(phone.cardWidth, 135);
    EXPECT_EQ(phone.iconSize, design.iconSize * 1080 / 800);
    EXPECT_EQ(Art::ArtSizes::ForScreen(1600).buttonHeight, 2 * design.buttonHeight);
}

TEST_F(ArtSetTest, ThePhoneSetHoldsEveryPieceAtItsSize) {
    const Art::ArtSet set = Art::BuildArtSet(text, 1080, 1920);
    const Art::ArtSizes sizes = Art::ArtSizes::ForScreen(1080);
    ASSERT_EQ(set.cards.faces.size(), 52u);
    for (const auto& f : set.cards.faces) EXPECT_EQ(f->Width(), 135);
    // A back 135 wide is 189 high, a ratio of 1.4.
    for (const auto& b : set.cards.backs) EXPECT_EQ(b->Height(), 189);
    EXPECT_TRUE(set.cards.slot && set.cards.foundationSlot && set.cards.emptyStock && set.cards.hintGlow && set.cards.shadow);
    EXPECT_EQ(set.feltSize.x, 1080);
    EXPECT_EQ(set.feltSize.y, 1920);
    EXPECT_EQ(set.felt->Width(), 1080 / Art::FELT_REDUCTION) << "the felt is held small and stretched";
    EXPECT_EQ(set.felt->Height(), 1920 / Art::FELT_REDUCTION);
    EXPECT_TRUE(set.felt->Smooth());
    ASSERT_EQ(set.icons.size(), static_cast<size_t>(Art::ICON_COUNT));
    for (const auto& i : set.icons) EXPECT_EQ(i->Width(), sizes.iconSize);
    ASSERT_EQ(set.buttons.size(), static_cast<size_t>(Art::BUTTON_STYLE_COUNT));
    for (const auto& b : set.buttons) EXPECT_EQ(b.Height(), sizes.buttonHeight);
    EXPECT_EQ(set.popup.Width(), sizes.popupWidth);

    const Art::ScreenSet& sc = set.screens;
    EXPECT_EQ(sc.title->Width(), sizes.titleWidth);
    EXPECT_EQ(sc.title->Height(), Art::TitleHeight(sizes.titleWidth));
    for (const auto& tile : {sc.levelTile, sc.levelLock}) EXPECT_EQ(tile->Width(), sizes.levelTile);
    // The star's size comes from the tile's layout and not from ArtSizes, so a change to the
    // layout has to reach the star pictures too.
    const int starSize = Art::LevelTileLayout(sizes.levelTile).starSize;
    for (const auto& star : {sc.levelStarFilled, sc.levelStarEmpty}) EXPECT_EQ(star->Width(), starSize);
    for (const auto& dot : {sc.pageDotActive, sc.pageDotInactive}) EXPECT_EQ(dot->Width(), sizes.pageDot);
    for (const auto& star : {sc.resultStarFilled, sc.resultStarEmpty}) EXPECT_EQ(star->Width(), sizes.resultStar);
    EXPECT_EQ(sc.bestTimes.Height(), sizes.bestTimesHeight);
    for (const auto& sw : {sc.soundOn, sc.soundOff}) EXPECT_EQ(sw->Width(), sizes.soundSwitchWidth);
    ASSERT_EQ(sc.backs.size(), static_cast<size_t>(Art::CARD_BACK_COUNT));
    for (const auto& b : sc.backs) EXPECT_EQ(b->Width(), sizes.previewCardWidth);
    // The frame and the selection surround the back, so they are wider than it by one margin on
    // each side.
    const int framed = sizes.previewCardWidth + 2 * Art::CardFrameMargin(sizes.previewCardWidth);
    // Pointers keep the list from copying the sliced pictures, while the loops over image pointers
    // copy only the pointers.
    for (const auto* f : {&sc.backFrame, &sc.backSelection}) EXPECT_EQ(f->Width(), framed);
    for (const auto& bar : {sc.splashTrack, sc.splashFill}) EXPECT_EQ(bar->Width(), sizes.splashBarWidth);
    for (const auto& bar : {sc.loadingTrack, sc.loadingFill}) EXPECT_EQ(bar->Height(), sizes.loadingBarHeight);
    EXPECT_EQ(sc.dialog.Width(), sizes.dialogWidth);
    EXPECT_EQ(sc.resultPopup.Height(), sizes.resultHeight);
    EXPECT_EQ(sc.ribbon.Width(), sizes.ribbonWidth);
    EXPECT_EQ(sc.tutorial.Width(), sizes.tutorialWidth);
    EXPECT_EQ(sc.tutorial.Height(), sizes.tutorialHeight);
    EXPECT_TRUE(sc.tutorial.middle) << "the tall card is held banded";
}

// Lower limits keep pieces big enough to see and touch, and upper limits keep rows on the screen.
// For the level tile both apply: at least 88, and at most 108, since five of them may take 540 of
// the 600 pixels.
TEST_F(ArtSetTest, ScreenPiecesAreReadableOnTheSmallestScreen) {
    const Art::ArtSizes s = Art::ArtSizes::ForScreen(600);
    EXPECT_GE(s.iconSize, 48);
    EXPECT_GE(s.levelTile, 88) << "a finger-sized level button";
    EXPECT_GE(Art::LevelTileLayout(s.levelTile).starSize, 20);
    EXPECT_GE(s.pageDot, 18);
    EXPECT_LE(5 * s.levelTile, 600 * 9 / 10) << "five tiles fit across the screen";
    EXPECT_LE(s.resultWidth, 600 * 95 / 100);
    // The frame margins count here, because the selection is drawn around a back and reaches past
    // its edges.
    EXPECT_LE(3 * (s.previewCardWidth + 2 * Art::CardFrameMargin(s.previewCardWidth)), 600) << "three backs a row on the picker";
}

TEST_F(ArtSetTest, PickerBacksAreSixDistinctPictures) {
    const Art::ArtSet set = Art::BuildArtSet(text, 600, 960);
    const auto& backs = set.screens.backs;
    ASSERT_EQ(backs.size(), 6u);
    // The inner loop starts at i + 1, so each of the 15 pairs is compared once and no back is
    // compared with itself.
    for (size_t i = 0; i < backs.size(); ++i)
        for (size_t j = i + 1; j < backs.size(); ++j) EXPECT_GT(MeanColourDifference(*backs[i], *backs[j]), 20.0) << i << " vs " << j;
}

// Building the set must add nothing of its own: a piece made alone with the same sizes has to
// match to the pixel.
TEST_F(ArtSetTest, TheSetIsTheSameAsItsPiecesMadeOneByOne) {
    const Art::ArtSet set = Art::BuildArtSet(text, 480, 854);
    // The card width is written out, 100 * 480 / 800 = 60, and has to equal the one the set was
    // built with.
    const Art::CardArt cards(text, 60);
    EXPECT_TRUE(SamePixels(*set.cards.faces[37], *cards.Face(37)));
    EXPECT_TRUE(SamePixels(*set.cards.backs[3], *cards.Back(3)));
    EXPECT_TRUE(SamePixels(*set.felt, *Art::ShownFelt(480, 854)));
    const Art::ArtSizes sizes = Art::ArtSizes::ForScreen(480);
    EXPECT_TRUE(SamePixels(set.popup.Whole(), *Art::PopupPanel(sizes.popupWidth, sizes.popupHeight, sizes.popupHeader)));
    // The index is a plain number on one side and an enumerator on the other, so this also holds
    // the icons to the order of Art::Icon.
    EXPECT_TRUE(SamePixels(*set.icons[2], *Art::IconImage(Art::Icon::Undo, sizes.iconSize)));
    const Art::ScreenSet& sc = set.screens;
    // The expected panel goes through Band and Whole as well, so whatever banding does to the
    // pixels happens on both sides of the comparison.
    EXPECT_TRUE(SamePixels(sc.resultPopup.Whole(), Art::Band(*Art::PopupPanel(sizes.resultWidth, sizes.resultHeight, 0)).Whole()));
    EXPECT_TRUE(SamePixels(sc.dialog.Whole(),
                           Art::Band(*Art::PopupPanel(sizes.dialogWidth, sizes.dialogHeight, sizes.dialogHeader)).Whole()));
    EXPECT_TRUE(SamePixels(*sc.title, *Art::GameTitle(Art::TitleWord(text, sizes.titleWidth), sizes.titleWidth)));
    EXPECT_TRUE(SamePixels(*sc.levelLock, *Art::LevelLock(sizes.levelTile)));
    EXPECT_TRUE(SamePixels(*sc.soundOff, *Art::SoundSwitch(sizes.soundSwitchWidth, sizes.soundSwitchHeight, false)));
    EXPECT_TRUE(SamePixels(*sc.backs[5], *Art::CardBack(5, sizes.previewCardWidth)));
}

}  // namespace
}  // namespace ArtTests
