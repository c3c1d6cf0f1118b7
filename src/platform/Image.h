// A picture in memory: 32-bit pixels made by the art code and uploaded by the renderer backend.
#pragma once

#include <cstdint>
#include <memory>

namespace Platform {

// Pixels are 0xAARRGGBB with straight alpha, rows top to bottom.
class Image {
public:
    Image(int width, int height, uint32_t fill = 0);
    Image(const Image& other);
    // A picture whose pixels are left unset, and so take no memory until they are written: for one
    // that is painted in full before it is first shown.
    static std::shared_ptr<Image> Unpainted(int width, int height);
    Image& operator=(const Image&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Unique for the run, so that backends can cache one texture per image.
    uint64_t Id() const { return m_id; }

    // A smooth picture (the felt) is painted smaller than it is shown: renderers stretch it with
    // bilinear filtering, other pictures nearest-neighbour.
    bool Smooth() const { return m_smooth; }
    void SetSmooth(bool smooth) { m_smooth = smooth; }

    uint32_t* Pixels() { return m_pixels.get(); }
    const uint32_t* Pixels() const { return m_pixels.get(); }
    uint32_t& At(int x, int y) { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    uint32_t At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }

private:
    struct Unset {};
    Image(int width, int height, Unset);

    int m_width;
    int m_height;
    uint64_t m_id;
    bool m_smooth = false;
    struct Free {
        void operator()(uint32_t* p) const;
    };
    std::unique_ptr<uint32_t[], Free> m_pixels;
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace Platform
