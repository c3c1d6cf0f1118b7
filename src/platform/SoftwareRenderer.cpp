#include "platform/SoftwareRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace Platform {

namespace {

constexpr uint32_t OPAQUE = 0xFF000000u;
constexpr uint32_t RB = 0x00FF00FFu;  // the red and blue lanes of a pixel, 16 bits apart

// Stretched and filled rows are worked on byte by byte (blue, green, red, alpha in memory), every step
// in 16 bits: such loops become 16-bit lane multiplies on any target, where 32-bit multiplies are slow
// without newer instruction sets.
static_assert(std::endian::native == std::endian::little, "pixels are read as the bytes B, G, R, A");
inline uint8_t* Bytes(uint32_t* p) { return reinterpret_cast<uint8_t*>(p); }
inline const uint8_t* Bytes(const uint32_t* p) { return reinterpret_cast<const uint8_t*>(p); }

// x * y / 255, rounded, for 0..255 operands.
inline uint32_t Mul255(uint32_t x, uint32_t y) {
    const uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// t / 255, rounded, for both 16-bit lanes of `t` (each up to 255 * 255) at once.
inline uint32_t Div255Lanes(uint32_t t) {
    t += 0x00800080u;
    return ((t + ((t >> 8) & RB)) >> 8) & RB;
}

// t / 255, rounded, for t up to 255 * 255, in 16 bits.
inline uint8_t Div255(uint16_t t) {
    t = static_cast<uint16_t>(t + 128);
    return static_cast<uint8_t>((t + (t >> 8)) >> 8);
}

inline uint32_t Byte(float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// n pixels of src (straight alpha) over the opaque dst. Alpha 255 gives src and alpha 0 gives dst
// exactly. Two channels a word here: widening every byte costs more than it saves once each pixel
// has its own alpha.
void OverRow(uint32_t* dst, const uint32_t* src, int n) {
    for (int i = 0; i < n; ++i) {
        const uint32_t s = src[i], d = dst[i], a = s >> 24, ia = 255 - a;
        const uint32_t rb = Div255Lanes((s & RB) * a + (d & RB) * ia);
        const uint32_t g = Div255Lanes(((s >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * ia);
        dst[i] = OPAQUE | rb | g << 8;
    }
}

// out = a + (b - a) * w / 256 in every byte of n pixels, w in 0..256.
void LerpRow(uint32_t* out, const uint32_t* a, const uint32_t* b, int n, uint16_t w) {
    uint8_t* o = Bytes(out);
    const uint8_t *pa = Bytes(a), *pb = Bytes(b);
    const uint16_t iw = static_cast<uint16_t>(256 - w);
    for (int k = 0; k < 4 * n; ++k) o[k] = static_cast<uint8_t>(static_cast<uint16_t>(pa[k] * iw + pb[k] * w) >> 8);
}

// The same with a weight of its own for every byte.
void LerpRow(uint32_t* out, const uint32_t* a, const uint32_t* b, int n, const uint16_t* w) {
    uint8_t* o = Bytes(out);
    const uint8_t *pa = Bytes(a), *pb = Bytes(b);
    for (int k = 0; k < 4 * n; ++k)
        o[k] = static_cast<uint8_t>(static_cast<uint16_t>(pa[k] * static_cast<uint16_t>(256 - w[k]) + pb[k] * w[k]) >> 8);
}

// A colour of alpha 255 - ia over n opaque pixels, `share` its part of each byte (the alpha byte's,
// 255 * (255 - ia), leaves it 255: the frame stays opaque).
void FillRow(uint32_t* dst, const uint16_t* share, int n, uint16_t ia) {
    uint8_t* d = Bytes(dst);
    for (int k = 0; k < 4 * n; ++k) d[k] = Div255(static_cast<uint16_t>(d[k] * ia + share[k]));
}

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

bool Unscaled(const Span& s, const Image& img) {
    return std::fabs(s.w - img.Width()) < 0.5f && std::fabs(s.h - img.Height()) < 0.5f;
}

// The pixels an item paints, clipped to the screen; empty when it paints none.
struct Painted {
    int x0, y0, x1, y1;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

Painted PaintedBy(const DrawItem& item, int width, int height) {
    const Span s = Cover(item.rect, item.fill, width, height);
    Painted p{s.x0, s.y0, s.x1, s.y1};
    if (item.image) {
        const Image& img = *item.image;
        if (img.Width() == 0 || img.Height() == 0 || s.w <= 0 || s.h <= 0) return {0, 0, 0, 0};
        if (Unscaled(s, img)) {
            // A picture at its own size paints its own pixels only, however its rectangle rounds.
            const int left = static_cast<int>(std::lround(s.left)), top = static_cast<int>(std::lround(s.top));
            p.x0 = std::max(p.x0, left);
            p.x1 = std::min(p.x1, left + img.Width());
            p.y0 = std::max(p.y0, top);
            p.y1 = std::min(p.y1, top + img.Height());
        }
    }
    return p;
}

}  // namespace

struct SoftwareRenderer::Tint {
    uint32_t r, g, b, a;
    bool identity;

    explicit Tint(Color c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {
        identity = r == 255 && g == 255 && b == 255 && a == 255;
    }
    uint32_t Apply(uint32_t p) const {
        return (Mul255(p >> 24, a) << 24) | (Mul255((p >> 16) & 0xFF, r) << 16) | (Mul255((p >> 8) & 0xFF, g) << 8) |
               Mul255(p & 0xFF, b);
    }
};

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

// Whether the item paints every pixel of the box opaquely, so that nothing under it shows there.
bool SoftwareRenderer::Hides(const DrawItem& item, const Box& box) {
    if (Byte(item.color.a) != 255 || (item.image && !IsOpaque(*item.image))) return false;
    const Painted p = PaintedBy(item, m_target.width, m_target.height);
    return p.x0 <= box.x0 && p.y0 <= box.y0 && p.x1 >= box.x1 && p.y1 >= box.y1;
}

void SoftwareRenderer::SetSmoothScaling(bool smooth) {
    if (smooth != m_smoothScaling) Forget();
    m_smoothScaling = smooth;
}

void SoftwareRenderer::Forget() {
    m_valid = false;
    m_last.clear();
}

// Marks the tiles under every item that is not the same, in the same place of the order, as before:
// the common start and end of the two lists look the same, and nothing else covers those tiles.
void SoftwareRenderer::MarkChanged(const DrawList& list) {
    if (!m_valid) {
        std::fill(m_dirty.begin(), m_dirty.end(), 1);
        return;
    }
    size_t head = 0;
    while (head < list.size() && head < m_last.size() && list[head] == m_last[head]) ++head;
    size_t tail = 0;
    while (tail < list.size() - head && tail < m_last.size() - head &&
           list[list.size() - 1 - tail] == m_last[m_last.size() - 1 - tail])
        ++tail;
    auto mark = [&](const DrawItem& item) {
        const Painted p = PaintedBy(item, m_target.width, m_target.height);
        if (p.Empty()) return;
        for (int ty = p.y0 / TILE; ty <= (p.y1 - 1) / TILE; ++ty)
            std::fill_n(m_dirty.begin() + ty * m_tilesX + p.x0 / TILE, (p.x1 - 1) / TILE - p.x0 / TILE + 1, 1);
    };
    for (size_t i = head; i < m_last.size() - tail; ++i) mark(m_last[i]);
    for (size_t i = head; i < list.size() - tail; ++i) mark(list[i]);
}

void SoftwareRenderer::Paint(const DrawList& list, const Box& box) {
    // Whatever lies under the topmost item that hides the box is not drawn at all.
    size_t first = list.size();
    while (first > 0 && !Hides(list[first - 1], box)) --first;
    if (first == 0) {
        for (int y = box.y0; y < box.y1; ++y)
            std::fill_n(m_target.pixels + static_cast<size_t>(y) * m_target.pitch + box.x0, box.x1 - box.x0, OPAQUE);
    } else {
        --first;
    }
    for (size_t i = first; i < list.size(); ++i) {
        const DrawItem& item = list[i];
        const Painted p = PaintedBy(item, m_target.width, m_target.height);
        const Box clip{std::max(p.x0, box.x0), std::max(p.y0, box.y0), std::min(p.x1, box.x1), std::min(p.y1, box.y1)};
        if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) continue;
        if (!item.image)
            Fill(item, clip);
        else if ((item.image->Smooth() || m_smoothScaling) && !Unscaled(Cover(item.rect, item.fill, m_target.width, m_target.height), *item.image))
            Stretch(item, clip);
        else
            Blit(item, clip);
    }
}

// n pixels of src, tinted, over dst.
void SoftwareRenderer::BlendRow(uint32_t* dst, const uint32_t* src, int n, const Tint& tint) {
    if (!tint.identity) {
        m_tinted.resize(n);
        for (int i = 0; i < n; ++i) m_tinted[i] = tint.Apply(src[i]);
        src = m_tinted.data();
    }
    OverRow(dst, src, n);
}

void SoftwareRenderer::Fill(const DrawItem& item, const Box& clip) {
    const uint32_t a = Byte(item.color.a);
    if (a == 0) return;
    const int n = clip.x1 - clip.x0;
    if (a == 255) {
        const uint32_t solid = OPAQUE | Byte(item.color.r) << 16 | Byte(item.color.g) << 8 | Byte(item.color.b);
        for (int y = clip.y0; y < clip.y1; ++y)
            std::fill_n(m_target.pixels + static_cast<size_t>(y) * m_target.pitch + clip.x0, n, solid);
        return;
    }
    // One colour over many pixels: its share of every byte of a row is worked out once.
    const uint16_t ia = static_cast<uint16_t>(255 - a);
    const uint16_t share[4] = {static_cast<uint16_t>(Byte(item.color.b) * a), static_cast<uint16_t>(Byte(item.color.g) * a),
                               static_cast<uint16_t>(Byte(item.color.r) * a), static_cast<uint16_t>(255 * a)};
    m_share.resize(static_cast<size_t>(4) * n);
    for (int k = 0; k < 4 * n; ++k) m_share[k] = share[k & 3];
    for (int y = clip.y0; y < clip.y1; ++y)
        FillRow(m_target.pixels + static_cast<size_t>(y) * m_target.pitch + clip.x0, m_share.data(), n, ia);
}

void SoftwareRenderer::Blit(const DrawItem& item, const Box& clip) {
    const Image& img = *item.image;
    const Span s = Cover(item.rect, item.fill, m_target.width, m_target.height);
    const Tint tint(item.color);
    if (tint.a == 0) return;
    const int n = clip.x1 - clip.x0;
    if (Unscaled(s, img)) {
        const int left = static_cast<int>(std::lround(s.left));
        const int top = static_cast<int>(std::lround(s.top));
        const Runs* runs = tint.identity ? &OpaqueRuns(img) : nullptr;
        for (int y = clip.y0; y < clip.y1; ++y) {
            const int sy = y - top;
            const uint32_t* src = img.Pixels() + static_cast<size_t>(sy) * img.Width() - left;
            uint32_t* row = m_target.pixels + static_cast<size_t>(y) * m_target.pitch;
            // The opaque middle of the row is copied as one block, the rest blended.
            int solidFrom = clip.x1, solidTo = clip.x1;
            if (runs) {
                solidFrom = std::clamp(left + (*runs)[sy].first, clip.x0, clip.x1);
                solidTo = std::clamp(left + (*runs)[sy].second, solidFrom, clip.x1);
            }
            BlendRow(row + clip.x0, src + clip.x0, solidFrom - clip.x0, tint);
            std::memcpy(row + solidFrom, src + solidFrom, static_cast<size_t>(solidTo - solidFrom) * 4);
            BlendRow(row + solidTo, src + solidTo, clip.x1 - solidTo, tint);
        }
        return;
    }
    // Nearest-neighbour, 16.16 fixed-point steps counted from the first column on screen, so that a
    // part of the picture samples the same pixels as the whole.
    const uint32_t stepX = static_cast<uint32_t>(img.Width() / s.w * 65536.0f);
    const uint32_t stepY = static_cast<uint32_t>(img.Height() / s.h * 65536.0f);
    const uint32_t fx0 = static_cast<uint32_t>(std::max(0.0f, (s.x0 - s.left + 0.5f)) * stepX) +
                         static_cast<uint32_t>(clip.x0 - s.x0) * stepX;
    // An opaque picture, untinted, is sampled straight into the frame.
    const bool copy = tint.identity && IsOpaque(img);
    m_row.resize(n);
    for (int y = clip.y0; y < clip.y1; ++y) {
        const int sy = std::min(img.Height() - 1, static_cast<int>(((y - s.top + 0.5f) * stepY) / 65536.0f));
        if (sy < 0) continue;
        const uint32_t* src = img.Pixels() + static_cast<size_t>(sy) * img.Width();
        uint32_t* row = m_target.pixels + static_cast<size_t>(y) * m_target.pitch + clip.x0;
        uint32_t* out = copy ? row : m_row.data();
        uint32_t fx = fx0;
        for (int i = 0; i < n; ++i, fx += stepX) out[i] = src[std::min(img.Width() - 1, static_cast<int>(fx >> 16))];
        if (!copy) BlendRow(row, m_row.data(), n, tint);
    }
}

// Bilinear: each source row the clip needs is stretched across once, and every screen row is a blend
// of the two stretched rows around it.
void SoftwareRenderer::Stretch(const DrawItem& item, const Box& clip) {
    const Image& img = *item.image;
    const Span s = Cover(item.rect, item.fill, m_target.width, m_target.height);
    const Tint tint(item.color);
    if (tint.a == 0) return;
    const int n = clip.x1 - clip.x0;
    // Source positions of pixel centres in 16.16, less half a source pixel: the left tap and weight.
    const double kx = img.Width() / static_cast<double>(s.w), ky = img.Height() / static_cast<double>(s.h);
    // Along an axis it is not stretched on, a picture keeps its pixels on whole pixels, as a blit does.
    const double left = std::fabs(s.w - img.Width()) < 0.5f ? std::round(s.left) : s.left;
    const double top = std::fabs(s.h - img.Height()) < 0.5f ? std::round(s.top) : s.top;
    auto source = [](double u, int size, int& i0, int& i1, uint32_t& w) {
        const int64_t f = std::llround(u * 65536.0) - 32768;
        const int i = static_cast<int>(f >> 16);
        w = f < 0 ? 0 : static_cast<uint32_t>((f >> 8) & 0xFF);
        i0 = std::clamp(i, 0, size - 1);
        i1 = std::clamp(i + 1, 0, size - 1);
    };
    std::vector<int>& x0 = m_tapLeft;
    std::vector<int>& x1 = m_tapRight;
    x0.resize(n);
    x1.resize(n);
    m_tapWeight.resize(static_cast<size_t>(4) * n);
    for (int i = 0; i < n; ++i) {
        uint32_t w = 0;
        source((clip.x0 + i - left + 0.5) * kx, img.Width(), x0[i], x1[i], w);
        std::fill_n(m_tapWeight.begin() + 4 * i, 4, static_cast<uint16_t>(w));
    }
    m_left.resize(n);
    m_right.resize(n);
    auto stretchRow = [&](int sy, std::vector<uint32_t>& out) {
        out.resize(n);
        const uint32_t* src = img.Pixels() + static_cast<size_t>(sy) * img.Width();
        for (int i = 0; i < n; ++i) {
            m_left[i] = src[x0[i]];
            m_right[i] = src[x1[i]];
        }
        LerpRow(out.data(), m_left.data(), m_right.data(), n, m_tapWeight.data());
    };
    int upper = -1, lower = -1;  // the source rows in m_upper and m_lower
    m_row.resize(n);
    for (int y = clip.y0; y < clip.y1; ++y) {
        int y0 = 0, y1 = 0;
        uint32_t wy = 0;
        source((y - top + 0.5) * ky, img.Height(), y0, y1, wy);
        if (y0 != upper) {
            if (y0 == lower) {
                std::swap(m_upper, m_lower);
                std::swap(upper, lower);
            } else {
                stretchRow(y0, m_upper);
                upper = y0;
            }
        }
        if (y1 != lower) {
            stretchRow(y1, m_lower);
            lower = y1;
        }
        uint32_t* row = m_target.pixels + static_cast<size_t>(y) * m_target.pitch + clip.x0;
        const bool copy = tint.identity && IsOpaque(img);
        uint32_t* out = copy ? row : m_row.data();
        LerpRow(out, m_upper.data(), m_lower.data(), n, static_cast<uint16_t>(wy));
        if (!copy) BlendRow(row, m_row.data(), n, tint);
    }
}

void SoftwareRenderer::Draw(const DrawList& list, uint32_t* pixels, int width, int height, int pitch) {
    if (pixels != m_target.pixels || width != m_target.width || height != m_target.height || pitch != m_target.pitch) {
        m_target = {pixels, width, height, pitch};
        m_tilesX = (width + TILE - 1) / TILE;
        m_tilesY = (height + TILE - 1) / TILE;
        m_dirty.assign(static_cast<size_t>(m_tilesX) * m_tilesY, 1);
        m_valid = false;
    }
    MarkChanged(list);
    m_repainted.clear();
    if (!m_valid) {
        Paint(list, {0, 0, width, height});
        m_repainted.push_back({0, 0, width, height});
    } else {
        // Each run of changed tiles along a row of tiles is painted as one box.
        for (int ty = 0; ty < m_tilesY; ++ty) {
            const uint8_t* flags = m_dirty.data() + static_cast<size_t>(ty) * m_tilesX;
            for (int tx = 0; tx < m_tilesX;) {
                if (!flags[tx]) {
                    ++tx;
                    continue;
                }
                int end = tx;
                while (end < m_tilesX && flags[end]) ++end;
                const Box box{tx * TILE, ty * TILE, std::min(width, end * TILE), std::min(height, (ty + 1) * TILE)};
                Paint(list, box);
                m_repainted.push_back(box);
                tx = end;
            }
        }
    }
    std::fill(m_dirty.begin(), m_dirty.end(), 0);
    m_last = list;
    m_valid = true;
}

}  // namespace Platform
