/*
 * A worker task fills a shared future with the opened rasterizer; rendering waits on it, then
 * forwards the call.
 */
#include "platform/sdl/LateText.h"

#include <utility>

#include "platform/sdl/SdlText.h"

namespace Platform::Sdl {

LateText::LateText(Opener open) {
    if (!open) open = [] { return std::make_unique<SdlText>(); };
    // Shared because every Render calls get(), which would leave a plain future empty after the
    // first.
    m_text = std::async(std::launch::async, [open = std::move(open)] { return std::shared_ptr<TextRasterizer>(open()); })
                 .share();
}

ImagePtr LateText::Render(std::string_view utf8, int pixelHeight, bool bold) {
    return m_text.get()->Render(utf8, pixelHeight, bold);
}

}  // namespace Platform::Sdl
