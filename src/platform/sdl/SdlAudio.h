// Sound through SDL_mixer: one mixer channel per voice, clips converted once and cached.
#pragma once

#include <map>
#include <memory>

#include "platform/AudioDevice.h"

struct Mix_Chunk;

namespace Platform::Sdl {
struct SdlMixer;
}

namespace Platform::Sdl {

class SdlAudio : public AudioDevice {
public:
    // Returns null (and logs why) when SDL_mixer or an audio device cannot be opened; the game then
    // runs silent.
    static std::unique_ptr<SdlAudio> Open();
    // Silences the device and starts closing it in the background.
    ~SdlAudio() override;
    // Waits until a device that is closing has closed; SDL must not quit before.
    static void JoinClosingAudio();

    void Play(int voice, const AudioClipPtr& clip, bool loop, float volume) override;
    void PlayOneShot(int voice, const AudioClipPtr& clip, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return m_master; }

private:
    explicit SdlAudio(const SdlMixer& mix) : m_mix(mix) {}
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);

    struct Cached {
        AudioClipPtr clip;  // keeps the samples alive while the chunk points at them
        Mix_Chunk* chunk;
    };
    std::map<const AudioClip*, Cached> m_chunks;
    const SdlMixer& m_mix;
    float m_master = 1;
    int m_nextShot = 0;
};

}  // namespace Platform::Sdl
