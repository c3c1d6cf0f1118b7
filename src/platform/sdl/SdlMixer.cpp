/*
 * Fills a table of SDL_mixer function pointers from a library opened at run time and hands out its
 * address. The library, the table and the verdict are function statics, so the first call does the
 * work and later calls give the same answer.
 */
#include "platform/sdl/SdlMixer.h"

#include <string>

#include "platform/sdl/SdlLibrary.h"

namespace Platform::Sdl {

const SdlMixer* SdlMixer::Load(std::string& why) {
    static SdlLibrary library("SDL_mixer", {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
    static SdlMixer mixer;
    // The chain stops at the first missing symbol, so Error() names that one and the pointers
    // after it stay null; a partly filled table is never handed out.
    static const bool ok = library.Loaded() && library.Bind(mixer.OpenAudio, "Mix_OpenAudio") &&
                           library.Bind(mixer.CloseAudio, "Mix_CloseAudio") &&
                           library.Bind(mixer.AllocateChannels, "Mix_AllocateChannels") &&
                           library.Bind(mixer.ReserveChannels, "Mix_ReserveChannels") &&
                           library.Bind(mixer.QuickLoadRaw, "Mix_QuickLoad_RAW") &&
                           library.Bind(mixer.FreeChunk, "Mix_FreeChunk") &&
                           library.Bind(mixer.PlayChannelTimed, "Mix_PlayChannelTimed") &&
                           library.Bind(mixer.Volume, "Mix_Volume") &&
                           library.Bind(mixer.GroupChannel, "Mix_GroupChannel") &&
                           library.Bind(mixer.HaltGroup, "Mix_HaltGroup") &&
                           library.Bind(mixer.HaltChannel, "Mix_HaltChannel") &&
                           library.Bind(mixer.Playing, "Mix_Playing") &&
                           library.Bind(mixer.GroupNewer, "Mix_GroupNewer") &&
                           library.Bind(mixer.MasterVolume, "Mix_MasterVolume");
    if (!ok) why = library.Error();
    return ok ? &mixer : nullptr;
}

}  // namespace Platform::Sdl
