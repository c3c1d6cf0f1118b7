/*
 * Passes sound requests to the runtime's audio device under a voice number fixed at construction.
 */
#include "platform/AudioSource.h"

#include "platform/Runtime.h"

namespace Platform {

namespace {
int g_nextVoice = 0;
constexpr int VOICES = 16;
}  // namespace

// The seventeenth source gets voice 0 again, so stopping it also stops the first one's sounds.
AudioSource::AudioSource() : m_voice(g_nextVoice++ % VOICES) {}

void AudioSource::Play() { Runtime::Get().Audio().Play(m_voice, clip, loop, volume); }

void AudioSource::PlayOneShot(const AudioClipPtr& shot) { Runtime::Get().Audio().PlayOneShot(m_voice, shot, volume); }

void AudioSource::Stop() { Runtime::Get().Audio().Stop(m_voice); }

bool AudioSource::IsPlaying() const { return Runtime::Get().Audio().IsPlaying(m_voice); }

}  // namespace Platform
