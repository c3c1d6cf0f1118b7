#include "platform/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace Platform::Sdl {

void SdlText::FontDeleter::operator()(void* font) const { TTF_CloseFont(static_cast<TTF_Font*>(font)); }

SdlText::SdlText() {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    if (!FontFor(32, false) || !FontFor(32, true))
        throw std::runtime_error(std::string("SDL_ttf: cannot open the font " GAME_FONT ": ") + TTF_GetError() +
                                 " (install fonts-dejavu-core)");
}

SdlText::~SdlText() { m_faces.clear(); }

void* SdlText::FontFor(int pixelHeight, bool bold) {
    Face& face = m_faces[bold];
    if (!face.font) {
        TTF_Font* font = TTF_OpenFont(bold ? GAME_FONT_BOLD : GAME_FONT, pixelHeight);
        if (!font) return nullptr;
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        face.font.reset(font);
        face.size = pixelHeight;
    }
    if (face.size != pixelHeight) {
        if (TTF_SetFontSize(static_cast<TTF_Font*>(face.font.get()), pixelHeight) != 0) return nullptr;
        face.size = pixelHeight;
    }
    return face.font.get();
}

ImagePtr SdlText::Render(std::string_view utf8, int pixelHeight, bool bold) {
    if (utf8.empty() || pixelHeight <= 0) return nullptr;
    auto* font = static_cast<TTF_Font*>(FontFor(pixelHeight, bold));
    if (!font) return nullptr;
    const std::string text(utf8);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return nullptr;
    auto img = std::make_shared<Image>(argb->w, argb->h);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + argb->w, img->Pixels() + static_cast<size_t>(y) * argb->w);
    }
    SDL_FreeSurface(argb);
    return img;
}

}  // namespace Platform::Sdl
