#include "platform/Image.h"

#include <atomic>

namespace Platform {

namespace {
std::atomic<uint64_t> g_nextImageId{1};
}

Image::Image(int width, int height, uint32_t fill)
    : m_width(width > 0 ? width : 0),
      m_height(height > 0 ? height : 0),
      m_id(g_nextImageId++),
      m_pixels(static_cast<size_t>(m_width) * m_height, fill) {}

}  // namespace Platform
