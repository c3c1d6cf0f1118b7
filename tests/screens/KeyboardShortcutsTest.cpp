// The desk keys of the play screen: which key is which, and that each acts exactly when a tap on its
// button (or on the stock) would act, through the same path.
#include <gtest/gtest.h>

#include "PlayScreenFixture.h"
#include "screens/KeyboardShortcuts.h"
#include "screens/Tutorial.h"
#include "table/DrawCard.h"

namespace {

using Screens::Shortcut;

TEST(KeyboardShortcutMap, NamesTheFourActions) {
    const struct {
        const char* key;
        std::optional<Shortcut> shortcut;
    } cases[] = {
        {"n", Shortcut::NewGame}, {"u", Shortcut::Undo}, {"ctrl+z", Shortcut::Undo}, {"h", Shortcut::Hint},
        {"d", Shortcut::Draw},
        // Not shortcuts: a bare z, upper case (the backend names letters in lower case), other Ctrl
        // keys, the developer keys and the back key.
        {"z", std::nullopt}, {"N", std::nullopt}, {"ctrl+n", std::nullopt}, {"space", std::nullopt},
        {"c", std::nullopt}, {"back", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Screens::ShortcutFor(c.key), c.shortcut) << c.key;
}

class KeyboardShortcutsTest : public PlayScreenFixture {
protected:
    KeyboardShortcutsTest() { Run(0.1f); }  // the main scene carries the shortcuts
    void Press(const char* key) {
        rt.input.Key(key);
        rt.Frame(FRAME);
    }
    size_t StockSize() const { return table->GetListCardResult().size(); }
    size_t WasteSize() const { return table->GetListCarDrawed().size(); }
};

TEST_F(KeyboardShortcutsTest, DDrawsFromTheStockAsATapOnItDoes) {
    const size_t stock = StockSize();
    Press("d");
    EXPECT_EQ(StockSize(), stock - 3) << "three at a time, as the fixture's player draws";
    EXPECT_EQ(WasteSize(), 3u);
    EXPECT_EQ(play->MoveCount(), 1);
    // The stock takes no second press while the drawn cards fly, and neither does the key.
    Press("d");
    EXPECT_EQ(StockSize(), stock - 3);
    Run(1);
    Press("d");
    EXPECT_EQ(StockSize(), stock - 6);
}

TEST_F(KeyboardShortcutsTest, UAndCtrlZUndoAndNDealsAfresh) {
    for (const char* undo : {"u", "ctrl+z"}) {
        Press("d");
        Run(1);
        ASSERT_EQ(WasteSize(), 3u);
        Press(undo);
        Run(1);
        EXPECT_EQ(WasteSize(), 0u) << undo;
    }
    Press("d");
    Run(1);
    Press("n");
    EXPECT_EQ(play->MoveCount(), 0);
    EXPECT_FALSE(play->m_NewGame->interactable) << "the new deal has begun";
    Press("n");  // and the key waits for the deal, as the button does
    Run(3);
    EXPECT_EQ(WasteSize(), 0u);
    EXPECT_TRUE(play->m_NewGame->interactable);
}

TEST_F(KeyboardShortcutsTest, HAsksForAHint) {
    const int before = play->countHint;
    Press("h");
    EXPECT_EQ(play->countHint, before + 1);
}

TEST_F(KeyboardShortcutsTest, KeysDoNothingWhereATapWouldDoNothing) {
    const size_t stock = StockSize();
    const int hints = play->countHint;
    auto expectNothing = [&](const char* why) {
        for (const char* key : {"d", "h", "n", "u"}) Press(key);
        EXPECT_EQ(StockSize(), stock) << why;
        EXPECT_EQ(play->countHint, hints) << why;
        EXPECT_EQ(play->MoveCount(), 0) << why;
    };
    // The tutorial covers the table and its buttons, but leaves the card-touch gate open.
    SceneManager::instance->Tutorial->Show();
    Run(0.1f);
    ASSERT_TRUE(Config::IsClickCard);
    expectNothing("under the tutorial");
    SceneManager::instance->Tutorial->Hide();

    Config::IsClickCard = false;
    expectNothing("with the card-touch gate closed");
    Config::IsClickCard = true;

    play->ActiveUI(false);
    table->GetCardDraw()->EnableDraw(false);
    expectNothing("with the buttons and the stock switched off");
    play->ActiveUI(true);
    table->GetCardDraw()->EnableDraw(true);

    play->HidePlayGame();
    expectNothing("with the play screen hidden");
}

}  // namespace
