#include "art/ArtSet.h"

#include "ArtTestSupport.h"

namespace ArtTests {
namespace {

class ArtSetTest : public ArtTest {};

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
    for (const auto& b : set.cards.backs) EXPECT_EQ(b->Height(), 189);
    EXPECT_TRUE(set.cards.slot && set.cards.foundationSlot && set.cards.emptyStock && set.cards.hintGlow && set.cards.shadow);
    EXPECT_EQ(set.felt->Width(), 1080);
    EXPECT_EQ(set.felt->Height(), 1920);
    ASSERT_EQ(set.icons.size(), static_cast<size_t>(Art::ICON_COUNT));
    for (const auto& i : set.icons) EXPECT_EQ(i->Width(), sizes.iconSize);
    ASSERT_EQ(set.buttons.size(), static_cast<size_t>(Art::BUTTON_STYLE_COUNT));
    for (const auto& b : set.buttons) EXPECT_EQ(b->Height(), sizes.buttonHeight);
    EXPECT_EQ(set.popup->Width(), sizes.popupWidth);
}

TEST_F(ArtSetTest, TheSetIsTheSameAsItsPiecesMadeOneByOne) {
    const Art::ArtSet set = Art::BuildArtSet(text, 480, 854);
    const Art::CardArt cards(text, 60);
    EXPECT_TRUE(SamePixels(*set.cards.faces[37], *cards.Face(37)));
    EXPECT_TRUE(SamePixels(*set.cards.backs[3], *cards.Back(3)));
    EXPECT_TRUE(SamePixels(*set.felt, *Art::Felt(480, 854)));
    const Art::ArtSizes sizes = Art::ArtSizes::ForScreen(480);
    EXPECT_TRUE(SamePixels(*set.popup, *Art::PopupPanel(sizes.popupWidth, sizes.popupHeight, sizes.popupHeader)));
    EXPECT_TRUE(SamePixels(*set.icons[2], *Art::IconImage(Art::Icon::Undo, sizes.iconSize)));
}

}  // namespace
}  // namespace ArtTests
