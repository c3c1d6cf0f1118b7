// The SDL_mixer entry points the sound device uses, from the library opened when sound starts.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace Platform::Sdl {

struct SdlMixer {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_ReserveChannels) ReserveChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoadRaw = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_GroupChannel) GroupChannel = nullptr;
    decltype(&Mix_HaltGroup) HaltGroup = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_GroupNewer) GroupNewer = nullptr;
    decltype(&Mix_MasterVolume) MasterVolume = nullptr;

    // The loaded mixer, or null with the reason in `why`.
    static const SdlMixer* Load(std::string& why);
};

}  // namespace Platform::Sdl
