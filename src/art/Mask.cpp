/*
 * Turns vector paths into per-pixel coverage and softens such masks. Rasterize finds the path's
 * clipped bounding box and feeds each contour edge to an Accumulator of that size, whose Resolve
 * sums every row from left to right into coverage. Edges are signed by direction, so a hole wound
 * against its surrounding shape cancels it; this relies on the winding that Path::Close sets. Blur
 * works on a finished mask.
 */
#include "art/Mask.h"

#include <algorithm>

namespace Art {

namespace {

// Adds one edge's signed area to the accumulation rows (the font-rs method): every pixel row the edge
// crosses gets, in the cells it passes, the part of the row to their right that it covers.
class Accumulator {
public:
    // The two spare cells per row are needed because Row may start at cell w, after clamping, and
    // also writes the cell after it.
    Accumulator(int w, int h) : m_w(w), m_h(h), m_stride(w + 2), m_acc(static_cast<size_t>(m_stride) * h, 0.0f) {}

    void Edge(Vec2 p0, Vec2 p1) {
        if (p0.y == p1.y) return;
        float dir = 1;
        // Edges are walked from top to bottom, and dir keeps the original direction: downward
        // edges add coverage to their right, upward ones take it away.
        if (p0.y > p1.y) {
            std::swap(p0, p1);
            dir = -1;
        }
        const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
        const int yStart = std::max(0, static_cast<int>(std::floor(p0.y)));
        const int yEnd = std::min(m_h, static_cast<int>(std::ceil(p1.y)));
        // An edge that starts above the box enters it further along its slope, so x is moved to
        // where the first visited row begins.
        float x = p0.x + (std::max(p0.y, static_cast<float>(yStart)) - p0.y) * dxdy;
        for (int y = yStart; y < yEnd; ++y) {
            // The share of this row's height that the edge spans: an edge from y 2.25 to 4 gives
            // 0.75 in row 2 and 1 in row 3.
            const float dy = std::min(static_cast<float>(y + 1), p1.y) - std::max(static_cast<float>(y), p0.y);
            const float xNext = x + dxdy * dy;
            Row(&m_acc[static_cast<size_t>(y) * m_stride], x, xNext, dy * dir);
            x = xNext;
        }
    }

    Mask Resolve(int x0, int y0) const {
        Mask m{x0, y0, m_w, m_h, std::vector<float>(static_cast<size_t>(m_w) * m_h)};
        for (int y = 0; y < m_h; ++y) {
            float acc = 0;
            const float* row = &m_acc[static_cast<size_t>(y) * m_stride];
            float* out = &m.cover[static_cast<size_t>(y) * m_w];
            for (int x = 0; x < m_w; ++x) {
                acc += row[x];
                // Overlapping contours of the same winding can add up to 2, which counts as fully
                // covered, and a hole with nothing around it falls to 0.
                out[x] = std::clamp(acc, 0.0f, 1.0f);
            }
        }
        return m;
    }

private:
    void Row(float* a, float xa, float xb, float d) const {
        const float lim = static_cast<float>(m_w);
        // An edge left of the box lands in column 0 and so still counts for the whole row. One to
        // the right lands in cell w, which Resolve does not read.
        xa = std::clamp(xa, 0.0f, lim);
        xb = std::clamp(xb, 0.0f, lim);
        const float x0 = std::min(xa, xb);
        const float x1 = std::max(xa, xb);
        const float x0Floor = std::floor(x0);
        const int x0i = static_cast<int>(x0Floor);
        const float x1Ceil = std::ceil(x1);
        const int x1i = static_cast<int>(x1Ceil);
        // The edge stays within one column, so its mean x decides the split. From 2.2 to 2.6 with
        // d = 1, cell 2 gets 0.6 and cell 3 the other 0.4, making the running sum 0.6 and then 1.
        if (x1i <= x0i + 1) {
            const float xmf = 0.5f * (xa + xb) - x0Floor;
            a[x0i] += d - d * xmf;
            a[x0i + 1] += d * xmf;
            return;
        }
        // The edge crosses several columns: s is its share per full column, a0 and am are the
        // corner triangles in the first and last. From 0.5 to 2.5 with d = 1 the cells get 0.0625,
        // 0.4375, 0.4375 and 0.0625. The shares must add up to d, or the error would streak across
        // the rest of the row.
        const float s = 1.0f / (x1 - x0);
        const float x0f = x0 - x0Floor;
        const float a0 = 0.5f * s * (1 - x0f) * (1 - x0f);
        const float x1f = x1 - x1Ceil + 1;
        const float am = 0.5f * s * x1f * x1f;
        a[x0i] += d * a0;
        if (x1i == x0i + 2) {
            a[x0i + 1] += d * (1 - a0 - am);
        } else {
            const float a1 = s * (1.5f - x0f);
            a[x0i + 1] += d * (a1 - a0);
            for (int xi = x0i + 2; xi < x1i - 1; ++xi) a[xi] += d * s;
            const float a2 = a1 + (x1i - x0i - 3) * s;
            a[x1i - 1] += d * (1 - a2 - am);
        }
        a[x1i] += d * am;
    }

    int m_w;
    int m_h;
    int m_stride;
    std::vector<float> m_acc;
};

// One running-sum box pass of half-width r along a row of n values.
void BoxRow(float* data, int n, int r, std::vector<float>& tmp) {
    // The sum still needs the old values after they are overwritten, hence the copy. Cells beyond
    // the ends count as 0 while the divisor stays 2r + 1, so a lone 1 with r = 1 becomes three
    // thirds.
    tmp.assign(data, data + n);
    const float inv = 1.0f / (2 * r + 1);
    float sum = 0;
    for (int i = 0; i < std::min(r, n); ++i) sum += tmp[i];
    for (int i = 0; i < n; ++i) {
        if (i + r < n) sum += tmp[i + r];
        if (i - r - 1 >= 0) sum -= tmp[i - r - 1];
        data[i] = sum * inv;
    }
}

// The same down every column at once, walking the rows in memory order.
void BoxColumns(std::vector<float>& data, int w, int h, int r, std::vector<float>& tmp) {
    tmp = data;
    const float inv = 1.0f / (2 * r + 1);
    // Holds one running sum per column.
    std::vector<float> sum(w, 0.0f);
    auto row = [&](int y) { return &tmp[static_cast<size_t>(y) * w]; };
    for (int y = 0; y < std::min(r, h); ++y)
        for (int x = 0; x < w; ++x) sum[x] += row(y)[x];
    for (int y = 0; y < h; ++y) {
        if (y + r < h)
            for (int x = 0; x < w; ++x) sum[x] += row(y + r)[x];
        if (y - r - 1 >= 0)
            for (int x = 0; x < w; ++x) sum[x] -= row(y - r - 1)[x];
        float* out = &data[static_cast<size_t>(y) * w];
        for (int x = 0; x < w; ++x) out[x] = sum[x] * inv;
    }
}

}  // namespace

Mask Mask::Shifted(int dx, int dy) const {
    Mask m = *this;
    m.x0 += dx;
    m.y0 += dy;
    return m;
}

Mask Rasterize(const Path& path, int clipW, int clipH) {
    // A path without points leaves these limits crossed, so the size test below returns an empty
    // mask.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const Contour& c : path.Contours())
        for (Vec2 p : c.points) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int x1 = std::min(clipW, static_cast<int>(std::ceil(maxX)));
    const int y1 = std::min(clipH, static_cast<int>(std::ceil(maxY)));
    if (x1 <= x0 || y1 <= y0) return Mask{};
    Accumulator acc(x1 - x0, y1 - y0);
    const Vec2 origin{static_cast<float>(x0), static_cast<float>(y0)};
    for (const Contour& c : path.Contours())
        for (size_t i = 0; i < c.points.size(); ++i)
            acc.Edge(c.points[i] - origin, c.points[(i + 1) % c.points.size()] - origin);
    return acc.Resolve(x0, y0);
}

Mask Blur(const Mask& mask, int radius) {
    if (radius <= 0 || mask.w == 0) return mask;
    // Each of the three passes spreads ink by r, so the padding of 3r + 1 holds it all. Radius 6
    // gives r = 3 and 10 more pixels on each side, which can make x0 and y0 negative.
    const int r = std::max(1, radius / 2);
    const int pad = 3 * r + 1;
    Mask out{mask.x0 - pad, mask.y0 - pad, mask.w + 2 * pad, mask.h + 2 * pad, {}};
    out.cover.assign(static_cast<size_t>(out.w) * out.h, 0.0f);
    for (int y = 0; y < mask.h; ++y)
        std::copy_n(&mask.cover[static_cast<size_t>(y) * mask.w], mask.w,
                    &out.cover[static_cast<size_t>(y + pad) * out.w + pad]);
    std::vector<float> tmp;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < out.h; ++y) BoxRow(&out.cover[static_cast<size_t>(y) * out.w], out.w, r, tmp);
        BoxColumns(out.cover, out.w, out.h, r, tmp);
    }
    return out;
}

}  // namespace Art
