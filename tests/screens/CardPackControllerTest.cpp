// The card-back picker in the real main scene: one item per back, the stored back marked, a choice
// before any game waiting for the first deal, a choice after one turning the cards at once, and a stored
// index that names no back.
#include <gtest/gtest.h>

#include <string>

#include "SettingsFixture.h"
#include "screens/CardBackValue.h"

namespace {

// Drives the picker through named controls and checks that one chosen index reaches four places:
// the mark in the picker, the stored preference, the preview in settings and the cards on the
// table. Tests set the preference if they need one, launch, then tap their way through the
// screens. The helpers read the state back from the live objects, so a place that was missed shows
// as a mismatch. What differs between tests is when the choice is made: before launch, before the
// first game, or after one.
class CardPackControllerTest : public SettingsFixture {
protected:
    // Indexes of the items whose selection mark shows.
    std::vector<int> Marked() const {
        // A list and not a single index, so that no mark and two marks at once can both be told
        // from the right answer.
        std::vector<int> out;
        for (const CardBackValue* item : picker->CardBackItemController)
            if (item->BlockCard->ActiveSelf()) out.push_back(item->IndexCard);
        return out;
    }
    void OpenPicker(const std::string& settingsControl) {
        // A failed assertion leaves only this helper, not the test that called it. The control is
        // a parameter because home and play have their own settings buttons.
        ASSERT_TRUE(Tap(settingsControl));
        ASSERT_TRUE(Tap("settings.cardpacks"));
        ASSERT_TRUE(Screens::IsShown(picker->CardBackController));
        EXPECT_FALSE(Config::IsClickCard);
    }
    // Every card object turned to `back`, and every face-down one showing it; the stock too.
    void ExpectTableShowsBack(int back) const {
        // Counts the cards whose sprite was really compared; without it a table with every card
        // face up would pass unchecked.
        int faceDown = 0;
        for (const Card* card : table->Cards) {
            ASSERT_NE(card, nullptr);
            // Face-up cards must carry the index too, since their sprite doesn't show it and they
            // would turn over to the old back later.
            EXPECT_EQ(card->IndexCardBack, back) << "card " << card->Value();
            if (card->IsFlip()) continue;
            ++faceDown;
            EXPECT_EQ(card->Renderer()->sprite, card->CardBacks.at(back)) << "card " << card->Value();
        }
        EXPECT_GT(faceDown, 0);
        // The stock is not among the cards and has its own list of backs, so it can fall behind on
        // its own.
        const DrawCard& stock = *table->GetCardDraw();
        EXPECT_EQ(stock.Renderer()->sprite, stock.CardBacks.at(back));
    }
};

TEST_F(CardPackControllerTest, ThePickerHasOneNamedItemPerBack) {
    Launch();
    ASSERT_EQ(picker->CardBack.size(), 6u);
    // The loop indexes both lists with the same number, so a difference in size has to stop the
    // test here.
    ASSERT_EQ(picker->CardBackItemController.size(), picker->CardBack.size());
    for (size_t i = 0; i < picker->CardBackItemController.size(); ++i) {
        SCOPED_TRACE(i);
        const CardBackValue& item = *picker->CardBackItemController[i];
        EXPECT_EQ(item.IndexCard, static_cast<int>(i));
        EXPECT_EQ(item.CardBack->sprite, picker->CardBack[i]);
        const auto* button = item.gameObject().GetComponent<Platform::UiButton>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->controlName, "cardpack.item." + std::to_string(i));
        EXPECT_EQ(item.gameObject().Parent(), picker->ParentItemCardBack);
    }
    // With nothing stored, the first back counts as chosen.
    EXPECT_EQ(Marked(), (std::vector<int>{0}));
}

class StoredBack : public CardPackControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(StoredBack, IsMarkedAndPreviewedAndDealt) {
    // Has to come before the launch, because the mark and the table's index are checked straight
    // after it.
    rt.prefs.SetInt("CARD_BACK", GetParam());
    Launch();
    EXPECT_EQ(Marked(), (std::vector<int>{GetParam()}));
    EXPECT_EQ(table->cardBackIndex, GetParam());
    ASSERT_TRUE(Tap("home.settings"));
    EXPECT_EQ(settings->CardBackImg->sprite, settings->CardBack.at(GetParam()));
    ASSERT_TRUE(Tap("settings.back"));
    StartClassic();
    ExpectTableShowsBack(GetParam());
}

// The first, a middle and the last of the six backs.
INSTANTIATE_TEST_SUITE_P(Backs, StoredBack, ::testing::Values(0, 3, 5));

class BadStoredBack : public CardPackControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(BadStoredBack, MarksNothingLeavesThePreviewAndTheFirstPickIsStored) {
    rt.prefs.SetInt("CARD_BACK", GetParam());
    Launch();
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(table->cardBackIndex, 0) << "the table keeps its own back";
    // Taken before the picker opens, to compare with after a visit in which nothing is picked.
    const Platform::ImagePtr preview = settings->CardBackImg->sprite;
    ASSERT_NE(preview, nullptr);
    OpenPicker("home.settings");
    EXPECT_EQ(rt.prefs.GetInt("CARD_BACK"), GetParam()) << "opening stores nothing";
    ASSERT_TRUE(Tap("cardpack.back"));
    EXPECT_EQ(settings->CardBackImg->sprite, preview) << "the preview stays as it was";

    ASSERT_TRUE(Tap("settings.cardpacks"));
    // The first valid pick replaces the bad index everywhere: mark, preference and preview.
    ASSERT_TRUE(Tap("cardpack.item.2"));
    EXPECT_EQ(Marked(), (std::vector<int>{2}));
    EXPECT_EQ(rt.prefs.GetInt("CARD_BACK"), 2);
    ASSERT_TRUE(Tap("cardpack.back"));
    EXPECT_EQ(settings->CardBackImg->sprite, settings->CardBack[2]);
}

// 6 is the first index past the six backs, 99 is far past them and -1 is below them.
INSTANTIATE_TEST_SUITE_P(OutOfRange, BadStoredBack, ::testing::Values(6, 99, -1),
                         [](const auto& info) {
                             // Named by position, since test names allow only letters, digits and
                             // underscores, and -1 would bring in a minus sign.
                             std::string name = "Case";
                             return name += std::to_string(info.index);
                         });

TEST_F(CardPackControllerTest, AChoiceBeforeAnyGameWaitsForTheFirstDeal) {
    Launch();
    // The stock is there before any deal, so its sprite can show whether the choice touched the
    // table too early.
    const Platform::ImagePtr stockBack = table->GetCardDraw()->Renderer()->sprite;
    OpenPicker("home.settings");
    EXPECT_FALSE(picker->IsPlayGame);
    ASSERT_TRUE(Tap("cardpack.item.4"));
    EXPECT_EQ(Marked(), (std::vector<int>{4}));
    EXPECT_EQ(rt.prefs.GetInt("CARD_BACK"), 4);
    EXPECT_EQ(table->cardBackIndex, 4);
    EXPECT_EQ(table->GetCardDraw()->Renderer()->sprite, stockBack) << "nothing on the table changes yet";
    for (const Card* card : table->Cards) EXPECT_EQ(card, nullptr) << "no card exists before the first game";

    ASSERT_TRUE(Tap("cardpack.back"));
    EXPECT_EQ(settings->CardBackImg->sprite, settings->CardBack[4]);
    ASSERT_TRUE(Tap("settings.back"));
    StartClassic();
    ExpectTableShowsBack(4);
}

class BackAfterAGame : public CardPackControllerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BackAfterAGame, TurnsTheCardsAtOnce) {
    Launch();
    StartClassic();
    // Makes sure the table starts on back 0, so that the later checks prove a change.
    ExpectTableShowsBack(0);
    const bool fromHome = GetParam();
    if (fromHome) {
        // Leaves the game for the home screen; the dealt cards stay and must still turn.
        ASSERT_TRUE(Tap("back"));
    }
    OpenPicker(fromHome ? "home.settings" : "settings");
    EXPECT_TRUE(picker->IsPlayGame) << "a game has been started, wherever settings were opened";
    ASSERT_TRUE(Tap("cardpack.item.5"));
    ExpectTableShowsBack(5);
    EXPECT_EQ(rt.prefs.GetInt("CARD_BACK"), 5);
    EXPECT_EQ(Marked(), (std::vector<int>{5}));

    // A second pick from another starting point: the mark on 5 has to go, and the cards have to
    // turn again.
    ASSERT_TRUE(Tap("cardpack.item.1"));
    ExpectTableShowsBack(1);
    EXPECT_EQ(Marked(), (std::vector<int>{1})) << "one mark only";
    EXPECT_EQ(rt.prefs.GetInt("CARD_BACK"), 1);
}

INSTANTIATE_TEST_SUITE_P(Opened, BackAfterAGame, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FromHome" : "FromPlay"; });

TEST_F(CardPackControllerTest, ABackChosenMidGameStaysForTheNextDeal) {
    Launch();
    StartClassic();
    OpenPicker("settings");
    ASSERT_TRUE(Tap("cardpack.item.3"));
    ASSERT_TRUE(Tap("cardpack.back"));
    ASSERT_TRUE(Tap("settings.back"));
    Run(1);
    // A fresh deal must take the chosen index, not fall back to the 0 the game was started with.
    ASSERT_TRUE(Tap("newgame"));
    Run(3);
    ExpectTableShowsBack(3);
}

}  // namespace
