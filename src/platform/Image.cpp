#include "platform/Image.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace Platform {

namespace {

std::atomic<uint64_t> g_nextImageId{1};

constexpr size_t HUGE_PAGE = size_t{2} << 20;

// Big pictures (the felt is over 10 MB) get huge pages where the system offers them: a few page faults
// instead of thousands, which is most of the cost of making such a picture at start-up.
uint32_t* Allocate(size_t pixels) {
    const size_t bytes = std::max<size_t>(pixels, 1) * sizeof(uint32_t);
    void* p = nullptr;
    if (bytes >= HUGE_PAGE) {
        const size_t rounded = (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
        if (posix_memalign(&p, HUGE_PAGE, rounded) != 0) throw std::bad_alloc();
        madvise(p, rounded, MADV_HUGEPAGE);  // only advice: without huge pages it works the same
    } else {
        p = std::malloc(bytes);
        if (!p) throw std::bad_alloc();
    }
    return static_cast<uint32_t*>(p);
}

}  // namespace

void Image::Free::operator()(uint32_t* p) const { std::free(p); }

Image::Image(int width, int height, uint32_t fill)
    : m_width(width > 0 ? width : 0),
      m_height(height > 0 ? height : 0),
      m_id(g_nextImageId++),
      m_pixels(Allocate(static_cast<size_t>(m_width) * m_height)) {
    std::fill_n(m_pixels.get(), static_cast<size_t>(m_width) * m_height, fill);
}

Image::Image(const Image& other) : Image(other.m_width, other.m_height) {
    std::copy_n(other.m_pixels.get(), static_cast<size_t>(m_width) * m_height, m_pixels.get());
}

}  // namespace Platform
