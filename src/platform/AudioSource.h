// The one kind of sound source: a clip of its own (optionally looping) and one-shots over it.
#pragma once

#include "platform/AudioClip.h"
#include "platform/Component.h"

namespace Platform {

class AudioSource : public Component {
public:
    AudioSource();

    AudioClipPtr clip;
    bool loop = false;
    float volume = 1;

    // Starts (or restarts) `clip`.
    void Play();
    void PlayOneShot(const AudioClipPtr& shot);
    // Stops everything this source plays, one-shots included.
    void Stop();
    bool IsPlaying() const;

private:
    int m_voice;
};

}  // namespace Platform
