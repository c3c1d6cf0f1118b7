// STUB: to be implemented
#include "screens/SoundManager.h"

void SoundManager::Awake() {}
void SoundManager::OnDestroy() {}
bool SoundManager::IsOnAudio() const { return true; }
void SoundManager::PlayBgMusic() {}
void SoundManager::PauseBgMusic() {}
void SoundManager::OnOffSound() {}
