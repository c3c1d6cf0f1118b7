/*
 * Checks the pictures CardArt paints by reading their pixels back, at several card widths. The
 * tests either take a whole CardSet from Build or ask for single pictures through Face, Back and
 * Glow, and one test holds both ways to the same result. A face is chosen by a code from 0 to 51:
 * code / 4 gives the rank counted from zero and code % 4 the suit. The helpers look for ink in
 * areas given as percentages of the width, so moving the corner index or the pips means adjusting
 * them too.
 */
#include "art/CardArt.h"

#include <algorithm>
#include <set>
#include <vector>

#include "ArtTestSupport.h"

namespace ArtTests {
namespace {

using Art::CardArt;

// GoogleTest makes a new fixture for each test, so each gets its own runtime and font; the base
// declares the runtime first, so it is there before the font and outlives it.
class CardArtTest : public ArtTest {};

TEST_F(CardArtTest, EveryPictureHasTheRequestedCardSize) {
    for (const int width : {60, 100, 135, 300}) {
        SCOPED_TRACE(width);
        const CardArt art(text, width);
        const Art::CardSet set = art.Build();
        // The height follows from the width at 5:7 and is rounded, not cut: 60 gives 84, 135 gives
        // 189.
        const int height = static_cast<int>(std::lround(width * 1.4));
        ASSERT_EQ(set.faces.size(), 52u);
        ASSERT_EQ(set.backs.size(), static_cast<size_t>(Art::CARD_BACK_COUNT));
        std::vector<Platform::ImagePtr> cardSized = set.faces;
        cardSized.insert(cardSized.end(), set.backs.begin(), set.backs.end());
        cardSized.insert(cardSized.end(), {set.slot, set.foundationSlot, set.emptyStock});
        for (const auto& img : cardSized) {
            // Stops the test at a null picture, because the next lines dereference it.
            ASSERT_TRUE(img);
            EXPECT_EQ(img->Width(), width);
            EXPECT_EQ(img->Height(), height);
        }
        EXPECT_GT(set.glowMargin, 0);
        // The margin is added on both sides, hence twice; whoever draws the glow must shift it
        // left and up by one margin to centre it on the card.
        EXPECT_EQ(set.hintGlow->Width(), width + 2 * set.glowMargin);
        EXPECT_EQ(set.hintGlow->Height(), height + 2 * set.glowMargin);
        EXPECT_GT(set.shadowMargin, 0);
        EXPECT_EQ(set.shadow->Width(), width + 2 * set.shadowMargin);
        EXPECT_EQ(set.shadow->Height(), height + 2 * set.shadowMargin);
    }
}

TEST_F(CardArtTest, WidthIsKeptWithinTheSupportedRange) {
    EXPECT_EQ(CardArt(text, 20).Width(), Art::MIN_CARD_WIDTH);
    EXPECT_EQ(CardArt(text, 1000).Width(), Art::MAX_CARD_WIDTH);
    // 420 is 1.4 times 300, so this also pins the upper limit at 300 and shows that the height
    // comes from the limited width, not from the 1000 asked for.
    EXPECT_EQ(CardArt(text, 1000).Height(), 420);
}

TEST_F(CardArtTest, AllFacesDiffer) {
    const Art::CardSet set = CardArt(text, 100).Build();
    // Equal pictures collapse into one entry of the set, so a size of 52 proves that no two faces
    // match.
    std::set<std::vector<uint32_t>> distinct;
    for (const auto& f : set.faces) distinct.emplace(f->Pixels(), f->Pixels() + f->Width() * f->Height());
    EXPECT_EQ(distinct.size(), 52u);
}

// A covered card shows only a strip: 0.4 of its width at the top in a column, a third of its width at
// the left in the waste fan. Rank and suit must both read there, so no two faces may look alike in it.
TEST_F(CardArtTest, FacesDifferInTheStripsLeftVisibleWhenCovered) {
    for (const int width : {60, 135}) {
        const Art::CardSet set = CardArt(text, width).Build();
        struct Strip {
            const char* name;
            int w, h;
        };
        const int height = set.faces[0]->Height();
        // Integer arithmetic sets the strips: at width 60 the column strip is 60 by 24 pixels and
        // the waste strip 20 by 84.
        for (const Strip strip : {Strip{"column", width, width * 4 / 10}, Strip{"waste", width / 3, height}}) {
            SCOPED_TRACE(testing::Message() << strip.name << " strip, width " << width);
            std::set<std::vector<uint32_t>> distinct;
            for (const auto& f : set.faces) {
                std::vector<uint32_t> pixels;
                for (int y = 0; y < strip.h; ++y)
                    for (int x = 0; x < strip.w; ++x) pixels.push_back(f->At(x, y));
                distinct.insert(std::move(pixels));
            }
            EXPECT_EQ(distinct.size(), 52u);
        }
    }
}

// The most strongly inked pixel of the corner index, where the rank is printed.
Rgba CornerInk(const Platform::Image& face) {
    // The darkest pixel is the one whose lowest channel is smallest, which finds red ink as well
    // as black, since red has low green and blue. At width 60 the search covers x from 4 to 23 and
    // y from 4 to 18. Alpha is ignored, so the box has to stay clear of the transparent card
    // corner. If nothing is printed there, the result stays white and the colour checks fail.
    const int w = face.Width();
    Rgba best{255, 255, 255, 255};
    for (int y = w * 7 / 100; y < w * 32 / 100; ++y)
        for (int x = w * 7 / 100; x < w * 40 / 100; ++x) {
            const Rgba p = Px(face, x, y);
            if (std::min({p.r, p.g, p.b}) < std::min({best.r, best.g, best.b})) best = p;
        }
    return best;
}

TEST_F(CardArtTest, CornerIndexIsRedForHeartsAndDiamondsAndBlackForClubsAndSpades) {
    for (const int width : {60, 135}) {
        const Art::CardSet set = CardArt(text, width).Build();
        for (int code = 0; code < 52; ++code) {
            SCOPED_TRACE(code);
            const Rgba ink = CornerInk(*set.faces[code]);
            // Suits 0 and 1 are the red ones: code 17 has remainder 1 and is red, code 51 has
            // remainder 3 and is black. Checking IsRed against this keeps the painted colour and
            // the rule in step.
            const bool red = code % 4 < 2;
            EXPECT_EQ(red, Art::IsRed(Art::SuitOf(code)));
            if (red) {
                EXPECT_GT(ink.r, 150);
                EXPECT_LT(ink.g, 90);
            } else {
                EXPECT_LT(std::max({ink.r, ink.g, ink.b}), 70);
            }
        }
    }
}

TEST_F(CardArtTest, CardCornersAreTransparentAndTheMiddleOpaque) {
    const Art::CardSet set = CardArt(text, 100).Build();
    std::vector<Platform::ImagePtr> cards = set.faces;
    cards.insert(cards.end(), set.backs.begin(), set.backs.end());
    for (const auto& c : cards) {
        const int r = c->Width() - 1, b = c->Height() - 1;
        // The outermost pixel of each corner lies outside the rounding.
        for (auto [x, y] : {std::pair{0, 0}, {r, 0}, {0, b}, {r, b}}) EXPECT_EQ(Px(*c, x, y).a, 0);
        EXPECT_EQ(Px(*c, c->Width() / 2, c->Height() / 2).a, 255);
        // The middle of the top edge is opaque, so the card reaches the border of its picture and
        // only the corners are cut away.
        EXPECT_EQ(Px(*c, c->Width() / 2, 0).a, 255);
    }
}

// Counts the separate blobs of ink below the corner index (rank and small suit): the pips of a number card.
int CountPips(const Platform::Image& face) {
    // The count starts at 42 percent of the width, row 56 at width 135, to leave out the rank and
    // small suit. A pip crossing that row still counts once through its lower part, provided that
    // part stays in one piece.
    const int w = face.Width(), h = face.Height(), top = w * 42 / 100;
    auto ink = [&](int x, int y) {
        const Rgba p = Px(face, x, y);
        // Half-transparent pixels at the card's rim are not ink, whatever their colour.
        return p.a == 255 && std::min({p.r, p.g, p.b}) < 120;
    };
    std::vector<char> seen(static_cast<size_t>(w) * h, 0);
    int blobs = 0;
    for (int y = top; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[y * w + x] || !ink(x, y)) continue;
            ++blobs;
            // Flood fill from the first unseen ink pixel, with an explicit stack instead of
            // recursion. Neighbours are the four sides, so blobs touching only at a corner count
            // as two.
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[y * w + x] = 1;
            while (!stack.empty()) {
                auto [cx, cy] = stack.back();
                stack.pop_back();
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = cx + dx, ny = cy + dy;
                    if (nx < 0 || nx >= w || ny < top || ny >= h || seen[ny * w + nx] || !ink(nx, ny)) continue;
                    // Marked when pushed, not when popped, so that a pixel with several ink
                    // neighbours enters the stack once.
                    seen[ny * w + nx] = 1;
                    stack.push_back({nx, ny});
                }
            }
        }
    return blobs;
}

TEST_F(CardArtTest, NumberCardsShowAsManyPipsAsTheirRankAndAcesOne) {
    const CardArt art(text, 135);
    for (int code = 0; code < 40; ++code) {
        SCOPED_TRACE(code);
        // Codes 0 to 39 are the aces to tens: code 0 expects 1 pip, code 39 expects 39 / 4 + 1 =
        // 10.
        EXPECT_EQ(CountPips(*art.Face(code)), code / 4 + 1);
    }
}

TEST_F(CardArtTest, CourtCardsCarryAColouredPanel) {
    const CardArt art(text, 100);
    for (int code = 40; code < 52; ++code) {
        const auto face = art.Face(code);
        // Just inside the panel's left edge, below the emblem: panel colour, not card white.
        const Rgba p = Px(*face, 20, 100);
        EXPECT_LT(std::min({p.r, p.g, p.b}), 120) << code;
    }
}

TEST_F(CardArtTest, BuildingInParallelGivesTheSamePicturesAsOneByOne) {
    const CardArt art(text, 135);
    const Art::CardSet set = art.Build();
    // Compares against a fresh painting of each picture, so a painter that let one picture affect
    // another, or depended on their order, would show up here.
    for (int code = 0; code < 52; ++code) EXPECT_TRUE(SamePixels(*set.faces[code], *art.Face(code))) << code;
    for (int i = 0; i < Art::CARD_BACK_COUNT; ++i) EXPECT_TRUE(SamePixels(*set.backs[i], *art.Back(i))) << i;
    EXPECT_TRUE(SamePixels(*set.hintGlow, *art.Glow()));
}

TEST_F(CardArtTest, BacksAreClearlyDifferentAndNamed) {
    const CardArt art(text, 100);
    std::set<std::string_view> names;
    for (int i = 0; i < Art::CARD_BACK_COUNT; ++i) {
        names.insert(Art::CardBackName(i));
        // Starting at i + 1 compares each pair once and never a back with itself.
        for (int j = i + 1; j < Art::CARD_BACK_COUNT; ++j)
            EXPECT_GT(MeanColourDifference(*art.Back(i), *art.Back(j)), 20.0) << i << " vs " << j;
    }
    EXPECT_GE(Art::CARD_BACK_COUNT, 4);
    // Two backs sharing a name would make the set smaller than the count.
    EXPECT_EQ(names.size(), static_cast<size_t>(Art::CARD_BACK_COUNT));
    EXPECT_FALSE(names.contains(""));
    // One past the end and -1 are the nearest indexes outside the range; both must be answered
    // without reading beyond the names.
    EXPECT_EQ(Art::CardBackName(Art::CARD_BACK_COUNT), "");
    EXPECT_EQ(Art::CardBackName(-1), "");
}

TEST_F(CardArtTest, BacksHaveAWhiteBorderAroundAColouredPanel) {
    const CardArt art(text, 100);
    for (int i = 0; i < Art::CARD_BACK_COUNT; ++i) {
        const auto back = art.Back(i);
        // Both probes lie halfway down the 100 by 140 card, the first 3 pixels in from the left,
        // the second 15. A wider border or a different test width would move the panel away from
        // them.
        const Rgba border = Px(*back, 3, 70), panel = Px(*back, 15, 70);
        EXPECT_GT(std::min({border.r, border.g, border.b}), 240) << i;
        EXPECT_LT(std::min({panel.r, panel.g, panel.b}), 200) << i;
    }
}

}  // namespace
}  // namespace ArtTests
