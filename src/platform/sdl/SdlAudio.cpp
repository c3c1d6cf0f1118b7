#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/Log.h"

namespace Platform::Sdl {

namespace {
constexpr int VOICES = 16;
constexpr int ONE_SHOTS = 16;
int Volume128(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("Audio: no audio device ({}); the game runs silent", SDL_GetError());
        return nullptr;
    }
    // Mono 16-bit at the clips' own rate, so clips play without conversion.
    if (Mix_OpenAudio(AudioClip::SAMPLE_RATE, AUDIO_S16SYS, 1, 512) != 0) {
        Log::Warn("Audio: cannot open the mixer ({}); the game runs silent", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(VOICES + ONE_SHOTS);
    Mix_ReserveChannels(VOICES);
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    for (auto& [key, cached] : m_chunks) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::ChunkFor(const AudioClipPtr& clip) {
    if (auto it = m_chunks.find(clip.get()); it != m_chunks.end()) return it->second.chunk;
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip->samples.data()));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(clip->samples.size() * sizeof(int16_t)));
    if (!chunk) {
        Log::Warn("Audio: cannot load the clip \"{}\": {}", clip->name, Mix_GetError());
        return nullptr;
    }
    m_chunks.emplace(clip.get(), Cached{clip, chunk});
    return chunk;
}

// Channel layout: channel v (0..VOICES-1) plays voice v's own clip; the channels above are a pool for
// one-shots, each tagged with the group of the voice that started it so that Stop(voice) halts them.
void SdlAudio::Play(int voice, const AudioClipPtr& clip, bool loop, float volume) {
    if (voice < 0 || voice >= VOICES || !clip || clip->samples.empty()) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    Mix_GroupChannel(voice, voice);
    if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) >= 0) Mix_Volume(voice, Volume128(volume));
}

void SdlAudio::PlayOneShot(int voice, const AudioClipPtr& clip, float volume) {
    if (voice < 0 || voice >= VOICES || !clip || clip->samples.empty()) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    int channel = -1;
    for (int c = VOICES; c < VOICES + ONE_SHOTS; ++c)
        if (!Mix_Playing(c)) {
            channel = c;
            break;
        }
    if (channel < 0) channel = VOICES + m_nextShot++ % ONE_SHOTS;  // all busy: one gives way
    Mix_HaltChannel(channel);
    Mix_GroupChannel(channel, voice);
    if (Mix_PlayChannel(channel, chunk, 0) >= 0) Mix_Volume(channel, Volume128(volume));
}

void SdlAudio::Stop(int voice) {
    if (voice >= 0 && voice < VOICES) Mix_HaltGroup(voice);
}

bool SdlAudio::IsPlaying(int voice) const { return voice >= 0 && voice < VOICES && Mix_GroupNewer(voice) != -1; }

void SdlAudio::SetMasterVolume(float volume) {
    m_master = std::clamp(volume, 0.0f, 1.0f);
    Mix_MasterVolume(Volume128(m_master));
}

}  // namespace Platform::Sdl
