#include "platform/Image.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace Platform {

namespace {

std::atomic<uint64_t> g_nextImageId{1};

uint32_t* Allocate(size_t pixels) {
    // Plain allocation: every byte counts against the resident memory of a running game.
    void* p = std::malloc(std::max<size_t>(pixels, 1) * sizeof(uint32_t));
    if (!p) throw std::bad_alloc();
    return static_cast<uint32_t*>(p);
}

}  // namespace

void Image::Free::operator()(uint32_t* p) const { std::free(p); }

Image::Image(int width, int height, Unset)
    : m_width(width > 0 ? width : 0),
      m_height(height > 0 ? height : 0),
      m_id(g_nextImageId++),
      m_pixels(Allocate(static_cast<size_t>(m_width) * m_height)) {}

Image::Image(int width, int height, uint32_t fill) : Image(width, height, Unset{}) {
    std::fill_n(m_pixels.get(), static_cast<size_t>(m_width) * m_height, fill);
}

std::shared_ptr<Image> Image::Unpainted(int width, int height) {
    return std::shared_ptr<Image>(new Image(width, height, Unset{}));
}

Image::Image(const Image& other) : Image(other.m_width, other.m_height) {
    m_smooth = other.m_smooth;
    std::copy_n(other.m_pixels.get(), static_cast<size_t>(m_width) * m_height, m_pixels.get());
}

}  // namespace Platform
