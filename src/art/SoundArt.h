// The game's seven sound effects, synthesised at start-up (mono, 44100 Hz, 16-bit), in the order of
// the sound player's clip table.
#pragma once

#include <string_view>
#include <vector>

#include "platform/AudioClip.h"

namespace Art {

enum class Sound { SortCard, Wrong, WinGame, LoseGame, Button, AutoWin, ShowHint };
inline constexpr int SOUND_COUNT = 7;

// No sample of any clip goes beyond this magnitude, well under full scale.
inline constexpr int SOUND_PEAK = 23000;

// "SortCard", "Wrong", "WinGame", "LoseGame", "Button", "AutoWin", "ShowHint".
std::string_view SoundName(Sound sound);

Platform::AudioClipPtr MakeSound(Sound sound);
// All seven, indexed by Sound (0 cards moving .. 6 hint shown).
std::vector<Platform::AudioClipPtr> MakeSounds();

}  // namespace Art
