#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include "platform/sdl/SdlMixer.h"

#include <algorithm>
#include <thread>

#include "platform/Log.h"

namespace Platform::Sdl {

namespace {
std::thread t_closing;  // the mixer closing, from ~SdlAudio until JoinClosingAudio
constexpr int VOICES = 16;
constexpr int ONE_SHOTS = 16;
// 5.8 ms a buffer: a tap is heard that much sooner, and closing, which lets the device play out its
// last buffers, takes about three of them.
constexpr int BUFFER_SAMPLES = 256;
int Volume128(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open() {
    std::string why;
    const SdlMixer* mix = SdlMixer::Load(why);
    if (!mix) {
        Log::Warn("Audio: {}; the game runs silent", why);
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("Audio: no audio device ({}); the game runs silent", SDL_GetError());
        return nullptr;
    }
    // Mono 16-bit at the clips' own rate, so clips play without conversion.
    if (mix->OpenAudio(AudioClip::SAMPLE_RATE, AUDIO_S16SYS, 1, BUFFER_SAMPLES) != 0) {
        Log::Warn("Audio: cannot open the mixer ({}); the game runs silent", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->AllocateChannels(VOICES + ONE_SHOTS);
    mix->ReserveChannels(VOICES);
    return std::unique_ptr<SdlAudio>(new SdlAudio(*mix));
}

SdlAudio::~SdlAudio() {
    m_mix.HaltChannel(-1);
    SDL_PauseAudio(1);  // silence from here on: the device plays out nothing but its last buffers
    for (auto& [key, cached] : m_chunks) m_mix.FreeChunk(cached.chunk);
    // The device's thread drains for a few buffers before it ends; it does so while the rest of the
    // game closes, and whoever quits SDL waits for it first (JoinClosingAudio).
    JoinClosingAudio();  // a device opened again after one closed
    t_closing = std::thread([close = m_mix.CloseAudio] { close(); });
}

void SdlAudio::JoinClosingAudio() {
    if (!t_closing.joinable()) return;
    t_closing.join();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::ChunkFor(const AudioClipPtr& clip) {
    if (auto it = m_chunks.find(clip.get()); it != m_chunks.end()) return it->second.chunk;
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip->samples.data()));
    Mix_Chunk* chunk = m_mix.QuickLoadRaw(bytes, static_cast<Uint32>(clip->samples.size() * sizeof(int16_t)));
    if (!chunk) {
        Log::Warn("Audio: cannot load the clip \"{}\": {}", clip->name, SDL_GetError());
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
    m_mix.GroupChannel(voice, voice);
    if (m_mix.PlayChannelTimed(voice, chunk, loop ? -1 : 0, -1) >= 0) m_mix.Volume(voice, Volume128(volume));
}

void SdlAudio::PlayOneShot(int voice, const AudioClipPtr& clip, float volume) {
    if (voice < 0 || voice >= VOICES || !clip || clip->samples.empty()) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    int channel = -1;
    for (int c = VOICES; c < VOICES + ONE_SHOTS; ++c)
        if (!m_mix.Playing(c)) {
            channel = c;
            break;
        }
    if (channel < 0) channel = VOICES + m_nextShot++ % ONE_SHOTS;  // all busy: one gives way
    m_mix.HaltChannel(channel);
    m_mix.GroupChannel(channel, voice);
    if (m_mix.PlayChannelTimed(channel, chunk, 0, -1) >= 0) m_mix.Volume(channel, Volume128(volume));
}

void SdlAudio::Stop(int voice) {
    if (voice >= 0 && voice < VOICES) m_mix.HaltGroup(voice);
}

bool SdlAudio::IsPlaying(int voice) const { return voice >= 0 && voice < VOICES && m_mix.GroupNewer(voice) != -1; }

void SdlAudio::SetMasterVolume(float volume) {
    m_master = std::clamp(volume, 0.0f, 1.0f);
    m_mix.MasterVolume(Volume128(m_master));
}

}  // namespace Platform::Sdl
