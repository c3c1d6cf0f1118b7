// The SDL_ttf entry points the text pictures use, from the library opened when text is first needed.
#pragma once

#include <SDL_ttf.h>

#include <string>

namespace Platform::Sdl {

struct SdlTtf {
    decltype(&TTF_Init) Init = nullptr;
    decltype(&TTF_WasInit) WasInit = nullptr;
    decltype(&TTF_OpenFont) OpenFont = nullptr;
    decltype(&TTF_CloseFont) CloseFont = nullptr;
    decltype(&TTF_SetFontHinting) SetFontHinting = nullptr;
    decltype(&TTF_SetFontSize) SetFontSize = nullptr;
    decltype(&TTF_RenderUTF8_Blended) RenderUtf8Blended = nullptr;

    // The loaded library, or null with the reason in `why`.
    static const SdlTtf* Load(std::string& why);
};

}  // namespace Platform::Sdl
