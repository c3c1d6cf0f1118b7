// The hint search: which cards are hinted, in which order, to which piles and where they would land.
#include <gtest/gtest.h>

#include "ModelFixture.h"

namespace {

// Face-down filler: Queens and Jacks fit nothing the tests lay face up.
constexpr int DOWN_A = Card(12, 0);
constexpr int DOWN_B = Card(11, 3);
constexpr int DOWN_C = Card(12, 2);

class HintTest : public ModelTest {
protected:
    // It also keeps column 0 from being empty, so it does not appear among the destinations of the
    // other Kings.
    HintTest() { Lay(0, {Card(13, 1)}); }  // a King heading column 0: never hinted

    // The result refers to the model's own list, which the next search or touch changes. Copy it
    // to compare two searches.
    const std::vector<Hint>& Search() {
        model->HandleCheckHint();
        return model->GetListHint();
    }
    // The place of the next card on a pile that already holds cardsThere cards: each one moves it
    // down by CARD_RATIO. Foundations do not fan out, so they are given 0 here.
    Platform::Vec3 Landing(int collum, int cardsThere, float depth) const {
        const Platform::Vec2 base = model->PosCollums[collum];
        return {base.x, base.y - GameData::CARD_RATIO * static_cast<float>(cardsThere), depth};
    }
};

}  // namespace

TEST_F(HintTest, ACardOverAFaceDownCardIsHintedOntoAFittingColumn) {
    Lay(2, {DOWN_A, DOWN_B, DOWN_C, Card(7, 0)}, 3);
    Lay(5, {DOWN_B + 4, Card(8, 2)}, 1);
    const auto& hints = Search();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].Collum, 2);
    EXPECT_EQ(hints[0].Index, 3);
    EXPECT_EQ(hints[0].ListCard, std::vector<int>{Card(7, 0)});
    EXPECT_EQ(hints[0].ListDes, std::vector<int>{5});
    ASSERT_EQ(hints[0].ListPos.size(), 1u);
    // Column 5 holds two cards, so the 7 lands in the third place.
    EXPECT_EQ(hints[0].ListPos[0], Landing(5, 2, -4));  // depth: minus the source column's count
    EXPECT_EQ(table.hideHints, 1);
    ASSERT_EQ(table.shownHints.size(), 1u);
    EXPECT_EQ(table.shownHints[0].size(), 1u);
}

TEST_F(HintTest, ACardOnAFaceUpParentIsNotHintedButItsRunIs) {
    // The 7 would fit on the 8 in column 5 but is not hinted, because it lies on a face-up 8. That
    // 8 lies on a face-down card, so the hint starts there and carries both cards to the 9.
    Lay(2, {DOWN_A, DOWN_B, Card(8, 2), Card(7, 0)}, 2);
    Lay(5, {Card(9, 2), Card(8, 3)});  // face up, but no run: neither card is hinted
    Lay(6, {Card(9, 1)});
    const auto& hints = Search();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].Index, 2);
    EXPECT_EQ(hints[0].ListCard, (std::vector<int>{Card(8, 2), Card(7, 0)}));
    EXPECT_EQ(hints[0].ListDes, std::vector<int>{6});
}

TEST_F(HintTest, AMoveThatEmptiesItsColumnIsHinted) {
    // The 7 has no card under it, so the move uncovers nothing, but it frees the column and counts
    // as useful. A King in the same place is not hinted.
    Lay(2, {Card(7, 0)});
    Lay(5, {Card(8, 2)});
    const auto& hints = Search();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].ListDes, std::vector<int>{5});
    EXPECT_EQ(hints[0].Index, 0);
}

TEST_F(HintTest, AKingGoesToEveryEmptyColumnUnlessItHeadsItsOwn) {
    Lay(2, {DOWN_A, DOWN_B, Card(13, 2)}, 2);
    // The Fives occupy columns 4 to 6, which leaves 1 and 3 as the only empty columns.
    Lay(4, {Card(5, 0)});
    Lay(5, {Card(5, 1)});
    Lay(6, {Card(5, 2)});
    const auto& hints = Search();  // column 0's King lies at index 0: not hinted
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].Collum, 2);
    EXPECT_EQ(hints[0].ListDes, (std::vector<int>{1, 3}));
    // Nothing lies on an empty column, so the card lands on its base. The depth is -3 for the
    // three cards of the source column.
    EXPECT_EQ(hints[0].ListPos[0], Landing(1, 0, -3));
    EXPECT_EQ(hints[0].ListPos[1], Landing(3, 0, -3));
}

TEST_F(HintTest, AnAceListsTheEmptyFoundationsFirst) {
    Lay(8, {Card(1, 1)});
    Lay(10, {Card(1, 3)});
    Lay(4, {DOWN_A, Card(1, 0)}, 1);
    Lay(6, {Card(2, 2)});
    const auto& hints = Search();
    ASSERT_EQ(hints.size(), 1u);
    // Foundations 8 and 10 are taken, so 7 and 9 come first, and then column 6, whose Two has the
    // other colour.
    EXPECT_EQ(hints[0].ListDes, (std::vector<int>{7, 9, 6}));
    EXPECT_EQ(hints[0].ListPos[0], Landing(7, 0, -2));
    EXPECT_EQ(hints[0].ListPos[1], Landing(9, 0, -2));
    EXPECT_EQ(hints[0].ListPos[2], Landing(6, 1, -2));
}

TEST_F(HintTest, AFoundationHintNeedsTheTopCardOfItsColumn) {
    Lay(8, {Card(1, 1)});
    Lay(7, {Card(1, 0)});
    Lay(9, {Card(1, 3)});
    Lay(1, {Card(2, 1)});
    EXPECT_EQ(Search().size(), 1u);
    EXPECT_EQ(model->GetListHint()[0].ListDes, std::vector<int>{8});
    // Only the last card of a column can go to a foundation, so the Two loses its hint once it is
    // covered. The Ace keeps its own although it lies on a face-up card, as that rule concerns
    // moves between columns.
    Lay(1, {Card(2, 1), Card(1, 2)});  // the Two under an Ace: only the Ace is hinted
    const auto& hints = Search();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].Index, 1);
    EXPECT_EQ(hints[0].ListDes, std::vector<int>{10});
}

TEST_F(HintTest, TheWasteHintComesLastWithItsOwnLandingDepths) {
    Lay(3, {DOWN_A, Card(6, 0)}, 1);
    Lay(2, {Card(7, 2)});          // the 6 fits here, and over a face-down card
    LayWaste({DOWN_B, Card(5, 2)});
    const auto& hints = Search();
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[0].Collum, 3);
    const Hint& waste = hints[1];
    EXPECT_EQ(waste.Index, 0);
    // Index and Collum are both 0 for a waste hint, although the 5 is the second card of the
    // waste. The card in ListCard tells what is hinted.
    EXPECT_EQ(waste.Collum, 0);
    EXPECT_EQ(waste.ListCard, std::vector<int>{Card(5, 2)});
    EXPECT_EQ(waste.ListDes, std::vector<int>{3});
    // The depth counts the cards of the destination, here two in column 3, while a hint from a
    // column counts those of its source.
    EXPECT_EQ(waste.ListPos[0], Landing(3, 2, -2));
}

TEST_F(HintTest, TheWasteHintToFoundationsAndEmptyColumns) {
    Lay(9, {Card(1, 2), Card(2, 2), Card(3, 2)});
    LayWaste({Card(4, 2)});
    ASSERT_EQ(Search().size(), 1u);
    EXPECT_EQ(model->GetListHint()[0].ListDes, std::vector<int>{9});
    // The foundation holds three cards, which gives the depth of -3, but the card lands on the
    // base without any shift.
    EXPECT_EQ(model->GetListHint()[0].ListPos[0], Landing(9, 0, -3));
    LayWaste({Card(13, 0)});
    ASSERT_EQ(Search().size(), 1u);
    EXPECT_EQ(model->GetListHint()[0].ListDes, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Entry 2 of the list is column 3. It is empty, so both the shift and the depth are 0.
    EXPECT_EQ(model->GetListHint()[0].ListPos[2], Landing(3, 0, 0));
    LayWaste({Card(1, 1)});
    ASSERT_EQ(Search().size(), 1u);
    // Foundation 9 is already started, so the Ace is offered the other three. No column holds a
    // Two for it.
    EXPECT_EQ(model->GetListHint()[0].ListDes, (std::vector<int>{7, 8, 10}));
    EXPECT_EQ(model->GetListHint()[0].ListPos[0], Landing(7, 0, 0));
}

TEST_F(HintTest, HintsFollowColumnOrderAndEachColumnFromItsDeepestFaceUpCard) {
    // The whole run from the 9 fits on the 10. The 7 alone would fit on the 8 in column 5, but it
    // lies on a face-up card, so column 1 gives one hint and not two.
    Lay(1, {DOWN_A, Card(9, 3), Card(8, 0), Card(7, 2)}, 1);
    Lay(4, {Card(10, 0)});   // takes the 9 run
    Lay(5, {Card(8, 1)});    // takes the 7
    Lay(6, {Card(2, 3)});    // the Two of the other colour from the Ace below
    Lay(3, {Card(1, 0)});    // an Ace: to the foundations or onto the Two
    const auto& hints = Search();
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[0].Collum, 1);
    EXPECT_EQ(hints[0].Index, 1);
    EXPECT_EQ(hints[0].ListDes, std::vector<int>{4});
    EXPECT_EQ(hints[1].Collum, 3);
    EXPECT_EQ(hints[1].ListDes, (std::vector<int>{7, 8, 9, 10, 6}));
}

TEST_F(HintTest, TwoRequestsWithoutAMoveGiveTheSameList) {
    Lay(2, {DOWN_A, Card(7, 0)}, 1);
    Lay(5, {Card(8, 2)});
    LayWaste({Card(7, 1)});
    // A copy, because the second search rebuilds the list that Search refers to.
    const std::vector<Hint> first = Search();
    const std::vector<Hint>& second = Search();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].ListCard, second[i].ListCard);
        EXPECT_EQ(first[i].ListDes, second[i].ListDes);
        EXPECT_EQ(first[i].Index, second[i].Index);
    }
    // Both Sevens, from column 2 and from the waste, fit on the 8. Checking the count keeps two
    // empty lists from passing as equal.
    EXPECT_EQ(first.size(), 2u);
}

TEST_F(HintTest, NoUsefulMoveGivesAnEmptyListToTheTable) {
    Lay(2, {Card(7, 0)});
    Lay(5, {Card(8, 1)});  // same colour
    LayWaste({Card(9, 2)});
    EXPECT_TRUE(Search().empty());
    // The table is told even when nothing was found, so it receives one empty list rather than no
    // call.
    ASSERT_EQ(table.shownHints.size(), 1u);
    EXPECT_TRUE(table.shownHints[0].empty());
    // The search must also cope with a waste that has no newest card to look at.
    table.waste.clear();
    EXPECT_TRUE(Search().empty());
}

TEST_F(HintTest, ATouchClearsTheHints) {
    Lay(2, {Card(7, 0)});
    Lay(5, {Card(8, 2)});
    ASSERT_FALSE(Search().empty());
    // The touched 8 is the destination of the hint and has no legal move itself, but any accepted
    // touch makes the hints stale.
    model->HandleOnTouch(5, 0, Card(8, 2), CardPosition(5, 0));
    EXPECT_TRUE(model->GetListHint().empty());
}
