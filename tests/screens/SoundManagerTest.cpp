// The stored sound switch: rewritten with its meaning when the keeper is created, flipped by the
// settings, and a game that starts with it off stays silent until it is turned on.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "SettingsFixture.h"
#include "platform/Runtime.h"
#include "screens/SoundManager.h"

namespace {

// The stored word is about being off, so "TRUE" under this key means silence and IsOnAudio()
// answers the opposite of it.
const std::string KEY = "IS_OFF_MUSIC";

class SoundManagerTest : public ::testing::Test {
protected:
    // Waking the new component at once makes its creation step run before Make() returns, so a
    // test that needs a stored value must write it before calling this.
    SoundManager& Make() {
        auto& keeper = rt.world.Create("SoundManager").AddComponent<SoundManager>();
        rt.world.WakeNewComponents();
        return keeper;
    }
    Platform::Runtime rt;
};

struct StoredCase {
    // nullopt leaves the key unwritten, which is a different start from a stored empty string; the
    // table below has both.
    std::optional<std::string> stored;
    const char* rewritten;
    bool on;
};

class StoredSwitch : public SoundManagerTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredSwitch, IsRewrittenWithItsMeaningAtCreation) {
    if (GetParam().stored) rt.prefs.SetString(KEY, *GetParam().stored);
    SoundManager& keeper = Make();
    EXPECT_EQ(SoundManager::instance, &keeper);
    EXPECT_EQ(keeper.IS_OFF_MUSIC, KEY);
    // The default "(absent)" equals no expected word, so a key that was never written fails here
    // instead of passing for "FALSE".
    EXPECT_EQ(rt.prefs.GetString(KEY, "(absent)"), GetParam().rewritten);
    EXPECT_EQ(keeper.IsOnAudio(), GetParam().on);
}

// Only the exact word "TRUE" turns the sound off. Lower case, a trailing space, an empty string
// and a missing key all count as on, and the key is rewritten to "FALSE", so later readers meet
// just two words.
INSTANTIATE_TEST_SUITE_P(Values, StoredSwitch,
                         ::testing::Values(StoredCase{std::nullopt, "FALSE", true}, StoredCase{"TRUE", "TRUE", false},
                                           StoredCase{"FALSE", "FALSE", true}, StoredCase{"true", "FALSE", true},
                                           StoredCase{"", "FALSE", true}, StoredCase{"TRUE ", "FALSE", true}));

TEST_F(SoundManagerTest, OnOffSoundFlipsTheStoredWord) {
    SoundManager& keeper = Make();
    keeper.OnOffSound();
    EXPECT_EQ(rt.prefs.GetString(KEY), "TRUE");
    EXPECT_FALSE(keeper.IsOnAudio());
    keeper.OnOffSound();
    EXPECT_EQ(rt.prefs.GetString(KEY), "FALSE");
    EXPECT_TRUE(keeper.IsOnAudio());
    // Unlike OnOffSound(), pausing sets the state instead of flipping it: a flip would have the
    // sound on again after the second call.
    keeper.PauseBgMusic();
    keeper.PauseBgMusic();
    EXPECT_FALSE(keeper.IsOnAudio()) << "pausing twice stays off";
    keeper.PlayBgMusic();
    EXPECT_TRUE(keeper.IsOnAudio());
}

using SoundOffAtStart = SettingsFixture;

TEST_F(SoundOffAtStart, EverySoundIsSilentUntilTurnedOn) {
    // Stored before Launch(), because the keeper reads the switch when it is created.
    rt.prefs.SetString(KEY, "TRUE");
    Launch();
    sound->played.clear();
    StartClassic();  // a button press and the deal's card sounds
    // Without this check the loop below would pass on an empty list and prove nothing. A silenced
    // sound is still recorded, with its name starting with a bracket.
    ASSERT_FALSE(sound->played.empty());
    for (const std::string& heard : sound->played) EXPECT_EQ(heard.front(), '(') << heard << " was heard";

    ASSERT_TRUE(Tap("settings"));
    ASSERT_TRUE(Tap("settings.sound"));
    EXPECT_EQ(rt.prefs.GetString(KEY), "FALSE");
    sound->played.clear();
    // This tap is here for its button sound; the list was cleared just before, so the last entry
    // comes from after the switch was turned on.
    ASSERT_TRUE(Tap("settings.draw3"));
    ASSERT_FALSE(sound->played.empty());
    EXPECT_EQ(sound->played.back(), "Button") << "heard again once on";
}

}  // namespace
