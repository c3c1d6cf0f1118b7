#include "platform/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Platform {

namespace {

// x * y / 255, rounded, for 0..255 operands.
inline uint32_t Mul255(uint32_t x, uint32_t y) {
    const uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

inline uint32_t Byte(float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// src (straight alpha, already tinted) over an opaque dst.
inline uint32_t Over(uint32_t src, uint32_t dst) {
    const uint32_t a = src >> 24;
    if (a == 255) return src | 0xFF000000u;
    if (a == 0) return dst;
    const uint32_t ia = 255 - a;
    const uint32_t r = Mul255((src >> 16) & 0xFF, a) + Mul255((dst >> 16) & 0xFF, ia);
    const uint32_t g = Mul255((src >> 8) & 0xFF, a) + Mul255((dst >> 8) & 0xFF, ia);
    const uint32_t b = Mul255(src & 0xFF, a) + Mul255(dst & 0xFF, ia);
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

struct Tint {
    uint32_t r, g, b, a;
    bool identity;

    explicit Tint(Color c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {
        identity = r == 255 && g == 255 && b == 255 && a == 255;
    }
    uint32_t Apply(uint32_t p) const {
        if (identity) return p;
        return (Mul255(p >> 24, a) << 24) | (Mul255((p >> 16) & 0xFF, r) << 16) | (Mul255((p >> 8) & 0xFF, g) << 8) |
               Mul255(p & 0xFF, b);
    }
};

// The pixel columns and rows a rectangle covers: [x0, x1) x [y0, y1), clipped to the screen.
struct Span {
    int x0, y0, x1, y1;   // clipped
    float left, top;      // unclipped corner
    float w, h;           // unclipped size
};

Span Cover(const Rect& r, float fill, int width, int height) {
    Span s{};
    s.left = r.centre.x - r.size.x / 2;
    s.top = r.centre.y - r.size.y / 2;
    s.w = r.size.x;
    s.h = r.size.y;
    s.x0 = std::max(0, static_cast<int>(std::lround(s.left)));
    s.y0 = std::max(0, static_cast<int>(std::lround(s.top)));
    s.x1 = std::min(width, static_cast<int>(std::lround(s.left + s.w * fill)));
    s.y1 = std::min(height, static_cast<int>(std::lround(s.top + s.h)));
    return s;
}

bool CoversScreen(const Rect& r, int width, int height) {
    return r.centre.x - r.size.x / 2 <= 0 && r.centre.y - r.size.y / 2 <= 0 && r.centre.x + r.size.x / 2 >= width &&
           r.centre.y + r.size.y / 2 >= height;
}

}  // namespace

bool SoftwareRenderer::IsOpaque(const Image& image) {
    auto [it, fresh] = m_opaque.try_emplace(image.Id(), false);
    if (fresh) {
        const uint32_t* p = image.Pixels();
        const size_t n = static_cast<size_t>(image.Width()) * image.Height();
        it->second = n > 0 && std::all_of(p, p + n, [](uint32_t px) { return (px >> 24) == 255; });
    }
    return it->second;
}

const SoftwareRenderer::Runs& SoftwareRenderer::OpaqueRuns(const Image& image) {
    auto [it, fresh] = m_runs.try_emplace(image.Id());
    if (!fresh) return it->second;
    Runs& runs = it->second;
    runs.resize(image.Height(), {0, 0});
    for (int y = 0; y < image.Height(); ++y) {
        const uint32_t* row = image.Pixels() + static_cast<size_t>(y) * image.Width();
        for (int x = 0; x < image.Width();) {
            if ((row[x] >> 24) != 255) {
                ++x;
                continue;
            }
            int end = x;
            while (end < image.Width() && (row[end] >> 24) == 255) ++end;
            if (end - x > runs[y].second - runs[y].first) runs[y] = {x, end};
            x = end;
        }
    }
    return runs;
}

void SoftwareRenderer::Fill(const DrawItem& item, uint32_t* pixels, int width, int height, int pitch) const {
    const Span s = Cover(item.rect, item.fill, width, height);
    const uint32_t a = Byte(item.color.a);
    if (a == 0) return;
    // One colour over many pixels: its share of every pixel is worked out once.
    const uint32_t ia = 255 - a;
    const uint32_t r = Mul255(Byte(item.color.r), a), g = Mul255(Byte(item.color.g), a), b = Mul255(Byte(item.color.b), a);
    for (int y = s.y0; y < s.y1; ++y) {
        uint32_t* row = pixels + static_cast<size_t>(y) * pitch;
        for (int x = s.x0; x < s.x1; ++x) {
            const uint32_t d = row[x];
            row[x] = 0xFF000000u | (r + Mul255((d >> 16) & 0xFF, ia)) << 16 | (g + Mul255((d >> 8) & 0xFF, ia)) << 8 |
                     (b + Mul255(d & 0xFF, ia));
        }
    }
}

void SoftwareRenderer::Blit(const DrawItem& item, uint32_t* pixels, int width, int height, int pitch) {
    const Image& img = *item.image;
    if (img.Width() == 0 || img.Height() == 0) return;
    const Span s = Cover(item.rect, item.fill, width, height);
    if (s.x0 >= s.x1 || s.y0 >= s.y1 || s.w <= 0 || s.h <= 0) return;
    const Tint tint(item.color);
    const int left = static_cast<int>(std::lround(s.left));
    const int top = static_cast<int>(std::lround(s.top));
    const bool unscaled = std::fabs(s.w - img.Width()) < 0.5f && std::fabs(s.h - img.Height()) < 0.5f;
    if (unscaled) {
        const Runs* runs = tint.identity ? &OpaqueRuns(img) : nullptr;
        for (int y = s.y0; y < s.y1; ++y) {
            const int sy = y - top;
            if (sy < 0 || sy >= img.Height()) continue;
            const uint32_t* src = img.Pixels() + static_cast<size_t>(sy) * img.Width() - left;
            uint32_t* row = pixels + static_cast<size_t>(y) * pitch;
            const int from = std::max(s.x0, left), to = std::min(s.x1, left + img.Width());
            if (from >= to) continue;
            // The opaque middle of the row is copied as one block, the rest blended.
            int solidFrom = to, solidTo = to;
            if (runs) {
                solidFrom = std::clamp(left + (*runs)[sy].first, from, to);
                solidTo = std::clamp(left + (*runs)[sy].second, solidFrom, to);
            }
            for (int x = from; x < solidFrom; ++x) row[x] = Over(tint.Apply(src[x]), row[x]);
            std::memcpy(row + solidFrom, src + solidFrom, static_cast<size_t>(solidTo - solidFrom) * 4);
            for (int x = solidTo; x < to; ++x) row[x] = Over(tint.Apply(src[x]), row[x]);
        }
        return;
    }
    // Nearest-neighbour, 16.16 fixed-point steps.
    const uint32_t stepX = static_cast<uint32_t>(img.Width() / s.w * 65536.0f);
    const uint32_t stepY = static_cast<uint32_t>(img.Height() / s.h * 65536.0f);
    for (int y = s.y0; y < s.y1; ++y) {
        const int sy = std::min(img.Height() - 1, static_cast<int>(((y - s.top + 0.5f) * stepY) / 65536.0f));
        if (sy < 0) continue;
        const uint32_t* src = img.Pixels() + static_cast<size_t>(sy) * img.Width();
        uint32_t* row = pixels + static_cast<size_t>(y) * pitch;
        uint32_t fx = static_cast<uint32_t>(std::max(0.0f, (s.x0 - s.left + 0.5f)) * stepX);
        for (int x = s.x0; x < s.x1; ++x, fx += stepX) {
            const int sx = std::min(img.Width() - 1, static_cast<int>(fx >> 16));
            row[x] = Over(tint.Apply(src[sx]), row[x]);
        }
    }
}

void SoftwareRenderer::Draw(const DrawList& list, uint32_t* pixels, int width, int height, int pitch) {
    // A first picture that covers the screen opaquely makes clearing pointless.
    const bool covered = !list.empty() && list[0].image && list[0].fill >= 1 && Tint(list[0].color).identity &&
                         IsOpaque(*list[0].image) && CoversScreen(list[0].rect, width, height);
    if (!covered)
        for (int y = 0; y < height; ++y) std::fill_n(pixels + static_cast<size_t>(y) * pitch, width, 0xFF000000u);
    for (const DrawItem& item : list) {
        if (item.image)
            Blit(item, pixels, width, height, pitch);
        else
            Fill(item, pixels, width, height, pitch);
    }
}

}  // namespace Platform
