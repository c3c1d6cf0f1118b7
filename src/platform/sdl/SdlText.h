// Text pictures from the DejaVu TrueType font through SDL_ttf, which is opened only when an SdlText is
// made (its font libraries are not needed before then); needs no window.
#pragma once

#include <map>
#include <memory>

#include "platform/TextRasterizer.h"

namespace Platform::Sdl {

struct SdlTtf;

class SdlText : public TextRasterizer {
public:
    // Opens SDL_ttf and the fonts found at build time. Throws std::runtime_error with a clear message
    // when the library or the font files cannot be opened.
    SdlText();
    ~SdlText() override;

    ImagePtr Render(std::string_view utf8, int pixelHeight, bool bold) override;

private:
    struct FontDeleter {
        const SdlTtf* ttf;
        void operator()(void* font) const;
    };
    // The face of `bold`, set to `pixelHeight`. One open font per face: opening the file again for each
    // size costs about a millisecond, changing the size of an open one almost nothing.
    void* FontFor(int pixelHeight, bool bold);

    struct Face {
        std::unique_ptr<void, FontDeleter> font;
        int size = 0;
    };
    const SdlTtf* m_ttf;
    std::map<bool, Face> m_faces;
};

}  // namespace Platform::Sdl
