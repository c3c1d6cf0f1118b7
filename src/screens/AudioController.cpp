/*
 * Plays the sound effects through one shared audio source and counts each start in Played. Card
 * sorting and the looping background use the source's own clip, while the other sounds are
 * one-shots. Without a source, the play calls neither sound nor count.
 */
#include "screens/AudioController.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"

void AudioController::Awake() {
    instance = this;
    if (!m_Control) m_Control = gameObject().GetComponent<Platform::AudioSource>();
}

void AudioController::OnDestroy() {
    // When a second controller has taken over in Awake, destroying the first must leave the newer
    // pointer in place.
    if (instance == this) instance = nullptr;
}

void AudioController::PlaySoundSortCard() {
    if (!m_Control) return;
    m_Control->clip = Clip[SORT_CARD];
    m_Control->loop = false;
    m_Control->Play();
    Count(SORT_CARD);
}

void AudioController::PlaySoundWrong() {
    if (!m_Control) return;
    m_Control->PlayOneShot(Clip[WRONG]);
    Count(WRONG);
}

void AudioController::OneShotOrStop(ClipIndex clip, bool on) {
    if (!m_Control) return;
    if (!on) {
        m_Control->Stop();
        return;
    }
    m_Control->PlayOneShot(Clip[clip]);
    Count(clip);
}

void AudioController::PlayWinGame(bool on) { OneShotOrStop(WIN, on); }
void AudioController::PlayLoseGame(bool on) { OneShotOrStop(LOSE, on); }
void AudioController::PlayButton(bool on) { OneShotOrStop(BUTTON, on); }
void AudioController::PlayAutoWin(bool on) { OneShotOrStop(AUTO_WIN, on); }
void AudioController::PlayShowHint(bool on) { OneShotOrStop(SHOW_HINT, on); }

void AudioController::PlayBackGroundSound() {
    if (!m_Control) return;
    // This is the clip slot PlaySoundSortCard uses too, so a sorted card replaces the background
    // and turns looping off. The start counts under WIN, as PlayWinGame's does.
    m_Control->clip = Clip[WIN];
    m_Control->loop = true;
    m_Control->Play();
    Count(WIN);
}

void AudioController::OffBackGroundSound() {
    if (!m_Control) return;
    m_Control->loop = false;
    m_Control->Stop();
}

void AudioController::Mute(bool ismute) { Platform::Runtime::Get().Audio().SetMasterVolume(ismute ? 0.0f : 1.0f); }
