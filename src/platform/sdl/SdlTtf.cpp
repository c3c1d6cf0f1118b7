/*
 * Fills one run-wide table of SDL_ttf function pointers and hands it out only when each of them
 * was found.
 */
#include "platform/sdl/SdlTtf.h"

#include "platform/sdl/SdlLibrary.h"

namespace Platform::Sdl {

const SdlTtf* SdlTtf::Load(std::string& why) {
    // Once for the run, whichever thread asks first (static initialisation is thread-safe).
    static SdlLibrary library("SDL_ttf", {"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"});
    static SdlTtf ttf;
    // Binding stops at the first missing name: without TTF_SetFontSize, RenderUtf8Blended is not
    // looked up and the reason names TTF_SetFontSize.
    static const bool ok = library.Loaded() && library.Bind(ttf.Init, "TTF_Init") &&
                           library.Bind(ttf.WasInit, "TTF_WasInit") && library.Bind(ttf.OpenFont, "TTF_OpenFont") &&
                           library.Bind(ttf.CloseFont, "TTF_CloseFont") &&
                           library.Bind(ttf.SetFontHinting, "TTF_SetFontHinting") &&
                           library.Bind(ttf.SetFontSize, "TTF_SetFontSize") &&
                           library.Bind(ttf.RenderUtf8Blended, "TTF_RenderUTF8_Blended");
    if (!ok) why = library.Error();
    return ok ? &ttf : nullptr;
}

}  // namespace Platform::Sdl
