// The sound player: one source, its own clip for card sounds, one-shots for the rest, mute through
// the global volume.
#include <gtest/gtest.h>

#include "PlayScreenFixture.h"
#include "screens/AudioController.h"

namespace {

using AudioControllerTest = PlayScreenFixture;

TEST_F(AudioControllerTest, EachSoundPlaysItsOwnClip) {
    auto& audio = *AudioController::instance;
    sound->played.clear();
    audio.PlaySoundSortCard();
    audio.PlaySoundWrong();
    audio.PlayWinGame(true);
    audio.PlayLoseGame(true);
    audio.PlayButton(true);
    audio.PlayAutoWin(true);
    audio.PlayShowHint(true);
    EXPECT_EQ(sound->played, (std::vector<std::string>{"SortCard", "Wrong", "WinGame", "LoseGame", "Button",
                                                       "AutoWin", "ShowHint"}));
    const int stops = sound->stops;
    audio.PlayWinGame(false);
    EXPECT_EQ(sound->stops, stops + 1);
}

TEST_F(AudioControllerTest, MutingSilencesEverySoundUntilUnmuted) {
    auto& audio = *AudioController::instance;
    audio.Mute(true);
    sound->played.clear();
    audio.PlayButton(true);
    table->DrawCard();  // the table's own card sound
    ASSERT_GE(sound->played.size(), 2u);
    EXPECT_EQ(sound->played[0], "(Button)");
    for (size_t i = 1; i < sound->played.size(); ++i) EXPECT_EQ(sound->played[i], "(SortCard)");  // one per card drawn
    audio.Mute(false);
    audio.PlayButton(true);
    EXPECT_EQ(sound->played.back(), "Button");
}

}  // namespace
