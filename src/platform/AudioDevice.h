// Where sounds go: the backend's mixer, or nowhere (tests). A voice is one sound source: it plays one
// clip of its own and any number of one-shots over it; stopping the voice stops all of them.
#pragma once

#include <string>
#include <vector>

#include "platform/AudioClip.h"

namespace Platform {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts `clip` as the voice's own clip, replacing (restarting) what it played.
    virtual void Play(int voice, const AudioClipPtr& clip, bool loop, float volume) = 0;
    // Mixes `clip` once over whatever plays.
    virtual void PlayOneShot(int voice, const AudioClipPtr& clip, float volume) = 0;
    // Stops the voice's own clip and its one-shots.
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // The global volume, 0..1, applied to every voice.
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;
};

// Plays nothing but remembers what it was asked (the clips heard at the volume then in force), so
// tests can check sounds.
class NullAudioDevice : public AudioDevice {
public:
    void Play(int, const AudioClipPtr& clip, bool, float) override { Record(clip); }
    void PlayOneShot(int, const AudioClipPtr& clip, float) override { Record(clip); }
    void Stop(int) override { ++stops; }
    bool IsPlaying(int) const override { return false; }
    void SetMasterVolume(float v) override { m_volume = v; }
    float MasterVolume() const override { return m_volume; }

    std::vector<std::string> played;  // "name" when audible, "(name)" when the volume was 0
    int stops = 0;

private:
    void Record(const AudioClipPtr& clip) {
        if (clip) played.push_back(m_volume > 0 ? clip->name : "(" + clip->name + ")");
    }
    float m_volume = 1;
};

}  // namespace Platform
