// Text pictures from a rasterizer opened on a worker thread: the font libraries load and the fonts
// open beside the main thread, which waits for them only when it renders its first text.
#pragma once

#include <functional>
#include <future>
#include <memory>

#include "platform/TextRasterizer.h"

namespace Platform::Sdl {

class LateText : public TextRasterizer {
public:
    using Opener = std::function<std::unique_ptr<TextRasterizer>()>;

    // Starts opening the rasterizer (an SdlText unless `open` is given) on a worker.
    // The worker is waited for when this goes, if it is still at work.
    explicit LateText(Opener open = {});

    // Renders on the calling thread once the rasterizer is open. Throws what the opening threw (a
    // missing library or font, with its message), at every call.
    ImagePtr Render(std::string_view utf8, int pixelHeight, bool bold) override;

private:
    std::shared_future<std::shared_ptr<TextRasterizer>> m_text;
};

}  // namespace Platform::Sdl
