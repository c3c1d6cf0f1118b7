// The player of every sound effect: one sound source and the seven clips, reached through `instance`.
#pragma once

#include <array>

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "table/TableSounds.h"

class AudioController : public Platform::Component, public TableSounds {
public:
    // Clip slots, in the order the scene sets them.
    enum ClipIndex { SORT_CARD = 0, WRONG = 1, WIN = 2, LOSE = 3, BUTTON = 4, AUTO_WIN = 5, SHOW_HINT = 6 };

    static inline AudioController* instance = nullptr;

    Platform::AudioSource* m_Control = nullptr;  // when not set: the source on the same object
    std::array<Platform::AudioClipPtr, 7> Clip;
    // How often each clip has been started in this run (for scripts and tests).
    std::array<int, 7> Played{};

    void Awake() override;
    void OnDestroy() override;

    // Clip 0 as the source's own clip, started over.
    void PlaySoundSortCard() override;
    // Clip 1 over whatever plays.
    void PlaySoundWrong() override;
    // On: the clip as a one-shot; off: the source stops (everything it plays).
    void PlayWinGame(bool on);
    void PlayLoseGame(bool on);
    void PlayButton(bool on);
    void PlayAutoWin(bool on);
    void PlayShowHint(bool on) override;
    // Clip 2 looping as the source's own clip.
    void PlayBackGroundSound();
    void OffBackGroundSound();
    // The global output volume: 0 when muted, else 1.
    void Mute(bool ismute);

private:
    void OneShotOrStop(ClipIndex clip, bool on);
    void Count(ClipIndex clip) { ++Played[clip]; }
};
