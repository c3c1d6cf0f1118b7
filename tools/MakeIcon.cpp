// Writes the application icon, a PNG of SIZE x SIZE: two cards fanned on a rounded square of felt,
// drawn by the game's own art code. Usage: make_icon FILE [SIZE]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "art/CardFaces.h"
#include "art/TableArt.h"
#include "platform/Image.h"
#include "platform/sdl/SdlPng.h"
#include "platform/sdl/SdlText.h"

namespace {

using Platform::Image;

float Channel(uint32_t c, int shift) { return ((c >> shift) & 0xFF) / 255.0f; }

// `src` over `dst` with its top-left corner at (dx, dy), straight alpha, inside `dst` only.
void Over(Image& dst, const Image& src, int dx, int dy) {
    for (int y = std::max(0, -dy); y < src.Height() && y + dy < dst.Height(); ++y)
        for (int x = std::max(0, -dx); x < src.Width() && x + dx < dst.Width(); ++x) {
            const uint32_t s = src.At(x, y);
            uint32_t& d = dst.At(x + dx, y + dy);
            const float sa = Channel(s, 24), da = Channel(d, 24);
            const float a = sa + da * (1 - sa);
            if (a <= 0) continue;
            auto mix = [&](int shift) {
                const float v = (Channel(s, shift) * sa + Channel(d, shift) * da * (1 - sa)) / a;
                return static_cast<uint32_t>(std::lround(v * 255)) << shift;
            };
            d = (static_cast<uint32_t>(std::lround(a * 255)) << 24) | mix(16) | mix(8) | mix(0);
        }
}

// Clears what lies outside a square with corners of `radius`, with a one-pixel soft edge.
void RoundCorners(Image& img, float radius) {
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float cx = std::clamp(px, radius, w - radius), cy = std::clamp(py, radius, h - radius);
            const float outside = std::hypot(px - cx, py - cy) - radius;
            const float keep = std::clamp(0.5f - outside, 0.0f, 1.0f);
            uint32_t& p = img.At(x, y);
            const auto a = static_cast<uint32_t>(std::lround(Channel(p, 24) * keep * 255));
            p = (a << 24) | (p & 0x00FFFFFFu);
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make_icon FILE [SIZE]\n");
        return 2;
    }
    const int size = argc == 3 ? std::atoi(argv[2]) : 256;
    if (size < 32 || size > 1024) {
        std::fprintf(stderr, "make_icon: SIZE must be from 32 to 1024\n");
        return 2;
    }
    try {
        Platform::Sdl::SdlText text;
        Image icon(*Art::Felt(size, size));
        const Art::CardFaces faces(text, size * 27 / 64);
        const Platform::ImagePtr king = faces.Face(12 * 4 + 2);  // a King behind
        const Platform::ImagePtr ace = faces.Face(0);            // the Ace in front
        Over(icon, *king, size * 14 / 100, size * 12 / 100);
        Over(icon, *ace, size * 44 / 100, size * 24 / 100);
        RoundCorners(icon, size * 0.18f);
        std::string error;
        if (!Platform::Sdl::SavePng(icon, argv[1], error)) {
            std::fprintf(stderr, "make_icon: cannot write %s: %s\n", argv[1], error.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_icon: %s\n", e.what());
        return 1;
    }
    return 0;
}
