// Shared pieces of the art tests: a fixture with the runtime and the real font, and pixel probes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/sdl/SdlText.h"

namespace ArtTests {

class ArtTest : public ::testing::Test {
protected:
    Platform::Runtime rt;
    Platform::Sdl::SdlText text;
};

struct Rgba {
    int r, g, b, a;
};

inline Rgba Px(const Platform::Image& img, int x, int y) {
    const uint32_t p = img.At(x, y);
    return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p & 0xFF),
            static_cast<int>(p >> 24)};
}

inline bool SamePixels(const Platform::Image& a, const Platform::Image& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    return std::equal(a.Pixels(), a.Pixels() + static_cast<size_t>(a.Width()) * a.Height(), b.Pixels());
}

// Mean absolute difference of the colour channels over the whole picture, 0..255.
inline double MeanColourDifference(const Platform::Image& a, const Platform::Image& b) {
    double sum = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const Rgba p = Px(a, x, y), q = Px(b, x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return sum / (3.0 * a.Width() * a.Height());
}

// The largest difference of any channel of any pixel.
inline int LargestDifference(const Platform::Image& a, const Platform::Image& b) {
    int most = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            for (int c = 0; c < 32; c += 8)
                most = std::max(most, std::abs(static_cast<int>((a.At(x, y) >> c) & 0xFF) -
                                               static_cast<int>((b.At(x, y) >> c) & 0xFF)));
    return most;
}

}  // namespace ArtTests
