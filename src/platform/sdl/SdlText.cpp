/*
 * Turns a string into a 32-bit ARGB picture with SDL_ttf. The constructor loads the library,
 * initialises it and opens both faces, so a missing library or font shows up there and not at the
 * first text. Render gets the face at the wanted height from FontFor, draws in white and copies
 * the surface into an Image.
 */
#include "platform/sdl/SdlText.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/sdl/SdlTtf.h"

namespace Platform::Sdl {

namespace {

const SdlTtf& LoadTtf() {
    std::string why;
    const SdlTtf* ttf = SdlTtf::Load(why);
    if (!ttf) throw std::runtime_error(why + "; the game cannot show text without it (install libsdl2-ttf-2.0-0)");
    return *ttf;
}

}  // namespace

void SdlText::FontDeleter::operator()(void* font) const { ttf->CloseFont(static_cast<TTF_Font*>(font)); }

SdlText::SdlText() : m_ttf(&LoadTtf()) {
    if (!m_ttf->WasInit() && m_ttf->Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    // The 32 is only a first size: FontFor resizes the open face when Render asks for another
    // height.
    if (!FontFor(32, false) || !FontFor(32, true))
        throw std::runtime_error(std::string("SDL_ttf: cannot open the font " GAME_FONT ": ") + TTF_GetError() +
                                 " (install fonts-dejavu-core)");
}

SdlText::~SdlText() { m_faces.clear(); }

void* SdlText::FontFor(int pixelHeight, bool bold) {
    Face& face = m_faces[bold];
    if (!face.font) {
        TTF_Font* font = m_ttf->OpenFont(bold ? GAME_FONT_BOLD : GAME_FONT, pixelHeight);
        if (!font) return nullptr;
        m_ttf->SetFontHinting(font, TTF_HINTING_LIGHT);
        face.font = std::unique_ptr<void, FontDeleter>(font, FontDeleter{m_ttf});
        face.size = pixelHeight;
    }
    if (face.size != pixelHeight) {
        if (m_ttf->SetFontSize(static_cast<TTF_Font*>(face.font.get()), pixelHeight) != 0) return nullptr;
        // Recorded only after the change succeeded, so a failed resize is tried again on the next
        // call.
        face.size = pixelHeight;
    }
    return face.font.get();
}

ImagePtr SdlText::Render(std::string_view utf8, int pixelHeight, bool bold) {
    if (utf8.empty() || pixelHeight <= 0) return nullptr;
    auto* font = static_cast<TTF_Font*>(FontFor(pixelHeight, bold));
    if (!font) return nullptr;
    // A string_view need not end in a zero byte, which the C call relies on.
    const std::string text(utf8);
    SDL_Surface* rendered = m_ttf->RenderUtf8Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return nullptr;
    auto img = std::make_shared<Image>(argb->w, argb->h);
    for (int y = 0; y < argb->h; ++y) {
        // Surface rows lie pitch bytes apart, which can be more than w * 4, while the image is
        // packed: row 2 of a 10-wide picture goes to pixel 20.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + argb->w, img->Pixels() + static_cast<size_t>(y) * argb->w);
    }
    SDL_FreeSurface(argb);
    return img;
}

}  // namespace Platform::Sdl
