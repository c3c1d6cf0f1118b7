#include "art/LateFaces.h"

#include "art/ArtSet.h"

#include "ArtTestSupport.h"

namespace ArtTests {
namespace {

class LateFacesTest : public ArtTest {};

TEST_F(LateFacesTest, TheBlanksAreCardSizedAndArePaintedInPlaceAsTheFacesOfTheirCodes) {
    auto cards = std::make_shared<const Art::CardArt>(text, 60);
    Art::CardSet set = cards->EmptySet();
    Art::LateFaces late(cards, set);
    ASSERT_EQ(set.faces.size(), 52u);
    const std::vector<Platform::ImagePtr> blanks = set.faces;
    for (const auto& f : blanks) {
        EXPECT_EQ(f->Width(), cards->Width());
        EXPECT_EQ(f->Height(), cards->Height());
    }
    EXPECT_FALSE(late.Painted());
    late.Paint();
    EXPECT_TRUE(late.Painted());
    for (int code : {0, 13, 37, 51}) {
        EXPECT_EQ(set.faces[code], blanks[code]) << "the table keeps the pictures it was given";
        EXPECT_TRUE(SamePixels(*set.faces[code], *cards->Face(code))) << code;
    }
    late.Paint();  // a second call changes nothing
    EXPECT_TRUE(SamePixels(*set.faces[37], *cards->Face(37)));
}

TEST_F(LateFacesTest, APainterLeavesTheFacesForLaterOnlyWhenAsked) {
    const Art::ArtPainter painter(text, 480, 854);
    const Art::ArtSet now = painter.Paint();
    EXPECT_FALSE(now.lateFaces);
    const Art::ArtSet later = painter.Paint(true);
    ASSERT_TRUE(later.lateFaces);
    EXPECT_TRUE(SamePixels(*later.cards.backs[2], *now.cards.backs[2])) << "everything else is painted at once";
    later.lateFaces->Paint();
    EXPECT_TRUE(SamePixels(*later.cards.faces[20], *now.cards.faces[20]));
}

}  // namespace
}  // namespace ArtTests
