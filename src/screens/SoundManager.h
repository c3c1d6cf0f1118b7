// Keeper of the stored sound switch ("TRUE" under IS_OFF_MUSIC means off).
#pragma once

#include <string>

#include "platform/Component.h"

class SoundManager : public Platform::Component {
public:
    static inline SoundManager* instance = nullptr;

    std::string IS_OFF_MUSIC = "IS_OFF_MUSIC";

    void Awake() override;
    void OnDestroy() override;

    bool IsOnAudio() const;
    void PlayBgMusic();
    void PauseBgMusic();
    void OnOffSound();
};
