// Where sounds go: the backend's mixer, or nowhere (tests). Voices are small integers owned by
// AudioSource components.
#pragma once

#include "platform/AudioClip.h"

namespace Platform {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts `clip` on `voice`, replacing what it played. A one-shot voice of -1 mixes freely.
    virtual void Play(int voice, const AudioClipPtr& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // The global volume, 0..1, applied to every voice.
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;
};

// Plays nothing but remembers what it was asked, so tests can check sounds.
class NullAudioDevice : public AudioDevice {
public:
    void Play(int, const AudioClipPtr& clip, bool, float) override {
        if (clip) lastClip = clip->name;
        ++plays;
    }
    void Stop(int) override {}
    bool IsPlaying(int) const override { return false; }
    void SetMasterVolume(float v) override { m_volume = v; }
    float MasterVolume() const override { return m_volume; }

    std::string lastClip;
    int plays = 0;

private:
    float m_volume = 1;
};

}  // namespace Platform
