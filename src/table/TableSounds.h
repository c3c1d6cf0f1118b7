// The sounds the table plays; the game's sound player implements them. A table without one is silent.
#pragma once

class TableSounds {
public:
    virtual ~TableSounds() = default;

    // Cards moving: a draw, a move, the deal, the automatic finish, the celebration.
    virtual void PlaySoundSortCard() = 0;
    // A dropped card goes back where it came from.
    virtual void PlaySoundWrong() = 0;
    // A hint is demonstrated.
    virtual void PlayShowHint(bool on) = 0;
};
