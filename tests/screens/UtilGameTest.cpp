// The key helpers store under the identifier's keys, the game's own keys stay bare, and colours parse.
#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "screens/UtilGame.h"

namespace {

class UtilGameTest : public ::testing::Test {
protected:
    // The identifier is the last part of each key the helpers build, so it is set before any test
    // stores or reads through them.
    void SetUp() override { rt.app.SetIdentifier("com.example.game"); }
    Platform::Runtime rt;
};

TEST_F(UtilGameTest, KeysCarryTheIdentifierAndDefaultsAnswerForAbsentKeys) {
    // Nothing is stored yet, so each call has to hand back its own default.
    EXPECT_EQ(UtilGame::GetInt("coins", 7), 7);
    EXPECT_TRUE(UtilGame::GetBool("music", true));
    EXPECT_FALSE(UtilGame::GetDataBool("music", false, "level"));
    EXPECT_EQ(UtilGame::GetString("name", "none"), "none");

    UtilGame::SetInt("coins", 12);
    UtilGame::SetBool("music", false);
    UtilGame::SetDataString("name", "Ann", "player");
    // Reading the store directly shows the real key: name, data and identifier joined by
    // underscores, with "none" where no data is given. So "coins" becomes
    // coins_none_com.example.game, and "name" with the data "player" becomes
    // name_player_com.example.game.
    EXPECT_EQ(rt.prefs.GetInt("coins_none_com.example.game"), 12);
    // A bool is kept as an integer. The default of -1 separates a stored false, which is 0, from a
    // key that is absent.
    EXPECT_EQ(rt.prefs.GetInt("music_none_com.example.game", -1), 0);
    EXPECT_EQ(rt.prefs.GetString("name_player_com.example.game"), "Ann");
    EXPECT_EQ(UtilGame::GetInt("coins", 0), 12);
    // The default is the opposite of what was stored, so the answer can only come from the store.
    EXPECT_FALSE(UtilGame::GetBool("music", true));
    EXPECT_TRUE(UtilGame::isHashkeyData("name", "player"));
    EXPECT_FALSE(rt.prefs.HasKey("coins")) << "never stored under the bare name";

    // Deleting must build the same key as storing did, with the data part where there is one, or
    // the entry would stay behind.
    UtilGame::DeleteKey("coins");
    UtilGame::DeleteKeyData("name", "player");
    EXPECT_FALSE(UtilGame::isHashkey("coins"));
    EXPECT_FALSE(UtilGame::isHashkeyData("name", "player"));
}

TEST_F(UtilGameTest, ABoolIsTrueOnlyForAStoredOne) {
    // With 2 stored and a default of true, the answer is still false: the value is compared with
    // 1, not with zero, and the default counts only when the key is absent.
    rt.prefs.SetInt(UtilGame::KeyOf("flag"), 2);
    EXPECT_FALSE(UtilGame::GetBool("flag", true));
    rt.prefs.SetInt(UtilGame::KeyOf("flag"), 1);
    EXPECT_TRUE(UtilGame::GetBool("flag", false));
}

TEST_F(UtilGameTest, TheNetworkTestFollowsReachability) {
    EXPECT_TRUE(UtilGame::IsConnectionNetwork());
    rt.app.SetReachability(Platform::Reachability::NotReachable);
    EXPECT_FALSE(UtilGame::IsConnectionNetwork());
    EXPECT_FALSE(UtilGame().HasInternet());
}

TEST_F(UtilGameTest, HtmlColoursParseAndAnythingElseIsTransparentBlack) {
    struct Case {
        const char* text;
        Platform::Color colour;
    };
    // Three digits are each doubled, so #00F reads as 0000FF. Eight digits end in the alpha: hex
    // 80 is 128, hence 128 / 255. A wrong digit, a missing #, five digits or an empty text give
    // zero in all four channels, alpha included.
    const Case cases[] = {
        {"#FF0000", {1, 0, 0, 1}},      {"#00ff0080", {0, 1, 0, 128 / 255.0f}},
        {"#00F", {0, 0, 1, 1}},         {"white", {1, 1, 1, 1}},
        {"#GG0000", {0, 0, 0, 0}},      {"FF0000", {0, 0, 0, 0}},
        {"#12345", {0, 0, 0, 0}},       {"", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Platform::UiText label;
        UtilGame::SetTextColor(label, c.text);
        EXPECT_EQ(label.color, c.colour) << c.text;
    }
}

}  // namespace
