/*
 * Checks faces that are handed out blank and painted afterwards. CardArt's EmptySet supplies the
 * blank pictures, LateFaces paints into those same objects when asked, and whoever already holds a
 * pointer sees the finished face. Results are compared with a direct CardArt::Face.
 */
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
    // Copies the pointers, not the pixels, so the later comparison can tell painting in place from
    // swapping in a new picture.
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

TEST_F(LateFacesTest, OnlyTheFacesAskedForArePaintedOneByOneOrManyAtOnce) {
    auto cards = std::make_shared<const Art::CardArt>(text, 60);
    Art::CardSet set = cards->EmptySet();
    Art::LateFaces late(cards, set);
    // Repeated codes and codes outside 0 to 51 must be passed over without harm to the valid ones.
    late.Paint({5, 5, 40, -1, 52});  // twice the same, and codes that are no card
    for (int code : {5, 40}) {
        EXPECT_TRUE(late.Painted(code));
        EXPECT_FALSE(late.Blank(code));
        EXPECT_TRUE(SamePixels(*set.faces[code], *cards->Face(code))) << code;
    }
    EXPECT_FALSE(late.Painted(6));
    // Blank gives the picture's address while it is unpainted and null once it is done, so it can
    // be matched with the picture a card is showing.
    EXPECT_EQ(late.Blank(6), set.faces[6].get()) << "a card showing this picture needs it painted";
    // Without a code, Painted is true only when no face is left to do; two of 52 are not enough.
    EXPECT_FALSE(late.Painted());
    // Many at once (a game taken up again) are painted alike.
    std::vector<int> many;
    for (int code = 10; code < 30; ++code) many.push_back(code);
    late.Paint(many);
    for (int code : {10, 19, 29}) EXPECT_TRUE(SamePixels(*set.faces[code], *cards->Face(code))) << code;
    EXPECT_FALSE(late.Painted(30));
    // Fills in what remains, such as 30 and 51, after the earlier partial calls.
    late.Paint();
    EXPECT_TRUE(late.Painted());
    EXPECT_TRUE(SamePixels(*set.faces[51], *cards->Face(51)));
}

TEST_F(LateFacesTest, APainterLeavesTheFacesForLaterOnlyWhenAsked) {
    const Art::ArtPainter painter(text, 480, 854);
    const Art::ArtSet now = painter.Paint();
    EXPECT_FALSE(now.lateFaces);
    const Art::ArtSet later = painter.Paint(true);
    ASSERT_TRUE(later.lateFaces);
    EXPECT_TRUE(SamePixels(*later.cards.backs[2], *now.cards.backs[2])) << "everything else is painted at once";
    // Paints into the pictures already held by later.cards, so the set need not be fetched again.
    later.lateFaces->Paint();
    EXPECT_TRUE(SamePixels(*later.cards.faces[20], *now.cards.faces[20]));
}

}  // namespace
}  // namespace ArtTests
