#include "screens/SoundManager.h"

#include "platform/Runtime.h"

void SoundManager::Awake() {
    instance = this;
    // Rewritten with its meaning, so that after the first run the store holds one of the two words.
    if (IsOnAudio())
        PlayBgMusic();
    else
        PauseBgMusic();
}

void SoundManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool SoundManager::IsOnAudio() const { return Platform::Runtime::Get().prefs.GetString(IS_OFF_MUSIC, "") != "TRUE"; }

void SoundManager::PlayBgMusic() { Platform::Runtime::Get().prefs.SetString(IS_OFF_MUSIC, "FALSE"); }

void SoundManager::PauseBgMusic() { Platform::Runtime::Get().prefs.SetString(IS_OFF_MUSIC, "TRUE"); }

void SoundManager::OnOffSound() {
    if (IsOnAudio())
        PauseBgMusic();
    else
        PlayBgMusic();
}
