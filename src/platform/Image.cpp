#include "platform/Image.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace Platform {

namespace {

std::atomic<uint64_t> g_nextImageId{1};

// A screen-sized frame at phone resolutions and above is megabytes: taken in huge pages it costs a few
// page faults instead of thousands, which is most of its price before the first frame. From two huge
// pages on (a 1080 x 1920 frame is 7.9 MB), so that most of such a picture lies in whole huge pages.
constexpr size_t HUGE_PAGE = size_t{2} << 20;
constexpr size_t HUGE_PAGES_FROM = 2 * HUGE_PAGE;

void PreferHugePages([[maybe_unused]] void* p, [[maybe_unused]] size_t bytes) {
#ifdef MADV_HUGEPAGE
    const auto begin = (reinterpret_cast<uintptr_t>(p) + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    const auto end = (reinterpret_cast<uintptr_t>(p) + bytes) & ~(HUGE_PAGE - 1);
    // Only advice: where the system has no huge pages to give, small ones serve as before.
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

uint32_t* Allocate(size_t pixels) {
    // Plain allocation: every byte counts against the resident memory of a running game.
    const size_t bytes = std::max<size_t>(pixels, 1) * sizeof(uint32_t);
    void* p = std::malloc(bytes);
    if (!p) throw std::bad_alloc();
    if (bytes >= HUGE_PAGES_FROM) PreferHugePages(p, bytes);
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
