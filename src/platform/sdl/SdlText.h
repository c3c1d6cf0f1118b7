// Text pictures from the DejaVu TrueType font through SDL_ttf; needs no window.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "platform/TextRasterizer.h"

namespace Platform::Sdl {

class SdlText : public TextRasterizer {
public:
    // Opens the fonts found at build time. Throws std::runtime_error with a clear message when the
    // font files cannot be opened.
    SdlText();
    ~SdlText() override;

    ImagePtr Render(std::string_view utf8, int pixelHeight, bool bold) override;

private:
    struct FontDeleter {
        void operator()(void* font) const;
    };
    void* FontFor(int pixelHeight, bool bold);

    std::map<std::pair<int, bool>, std::unique_ptr<void, FontDeleter>> m_fonts;
};

}  // namespace Platform::Sdl
