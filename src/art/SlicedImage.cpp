#include "art/SlicedImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace Art {

namespace {

const uint32_t* Row(const Platform::Image& img, int y) { return img.Pixels() + static_cast<size_t>(y) * img.Width(); }

bool SameColumn(const Platform::Image& img, int a, int b) {
    for (int y = 0; y < img.Height(); ++y)
        if (img.At(a, y) != img.At(b, y)) return false;
    return true;
}

Platform::ImagePtr Columns(const Platform::Image& img, int x0, int x1) {
    auto part = std::make_shared<Platform::Image>(x1 - x0, img.Height());
    part->SetSmooth(img.Smooth());
    for (int y = 0; y < img.Height(); ++y)
        std::copy_n(Row(img, y) + x0, x1 - x0, &part->At(0, y));
    return part;
}

void Paste(Platform::Image& into, const Platform::Image& part, int x) {
    if (part.Width() == 0) return;
    for (int y = 0; y < part.Height(); ++y) std::copy_n(Row(part, y), part.Width(), &into.At(x, y));
}

uint32_t* Row(Platform::Image& img, int y) { return img.Pixels() + static_cast<size_t>(y) * img.Width(); }

int Channel(uint32_t p, int c) { return static_cast<int>((p >> (8 * c)) & 0xFF); }

// a + (b - a) * w / 256 in every channel, truncated, as a bilinear stretch mixes two rows.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
    constexpr uint32_t RB = 0x00FF00FF;
    const uint32_t iw = 256 - w;
    const uint32_t rb = (((a & RB) * iw + (b & RB) * w) >> 8) & RB;
    const uint32_t ag = (((a >> 8) & RB) * iw + ((b >> 8) & RB) * w) & ~RB;
    return rb | ag;
}

// Row `j` of `rows` shown stretched from the rows of `samples`: the two sample rows about the row's
// centre and the weight of the lower one, in 16.16 as the renderer takes them.
void StretchedRow(const Platform::Image& samples, int j, int rows, uint32_t* out) {
    const int count = samples.Height();
    const double u = (j + 0.5) * count / static_cast<double>(rows);
    const int64_t f = std::llround(u * 65536.0) - 32768;
    const int i = static_cast<int>(f >> 16);
    const uint32_t w = f < 0 ? 0 : static_cast<uint32_t>((f >> 8) & 0xFF);
    const uint32_t* upper = Row(samples, std::clamp(i, 0, count - 1));
    const uint32_t* lower = Row(samples, std::clamp(i + 1, 0, count - 1));
    for (int x = 0; x < samples.Width(); ++x) out[x] = Mix(upper[x], lower[x], w);
}

// `count` rows sampled from rows [y0, y0 + rows) of `whole`, each where a stretch over those rows
// centres it (between two rows, mixed in proportion).
Platform::Image Samples(const Platform::Image& whole, int y0, int rows, int count) {
    Platform::Image samples(whole.Width(), count);
    for (int i = 0; i < count; ++i) {
        const double at = std::clamp((i + 0.5) * rows / count - 0.5, 0.0, rows - 1.0);
        const int r = static_cast<int>(at);
        const double t = at - r;
        const uint32_t* a = Row(whole, y0 + r);
        const uint32_t* b = Row(whole, y0 + std::min(r + 1, rows - 1));
        uint32_t* out = Row(samples, i);
        for (int x = 0; x < whole.Width(); ++x) {
            uint32_t p = 0;
            for (int c = 0; c < 4; ++c) {
                const double v = Channel(a[x], c) + (Channel(b[x], c) - Channel(a[x], c)) * t;
                p |= static_cast<uint32_t>(std::lround(v)) << (8 * c);
            }
            out[x] = p;
        }
    }
    samples.SetSmooth(true);
    return samples;
}

// Whether the stretched samples give rows [y0, y0 + rows) of `whole` back within one level.
bool GivesBack(const Platform::Image& whole, int y0, int rows, const Platform::Image& samples) {
    std::vector<uint32_t> row(static_cast<size_t>(whole.Width()));
    for (int j = 0; j < rows; ++j) {
        StretchedRow(samples, j, rows, row.data());
        const uint32_t* want = Row(whole, y0 + j);
        for (int x = 0; x < whole.Width(); ++x)
            for (int c = 0; c < 4; ++c)
                if (std::abs(Channel(row[x], c) - Channel(want[x], c)) > 1) return false;
    }
    return true;
}

// Whether row y lies on the line through its neighbours, give or take their rounding.
bool Even(const Platform::Image& img, int y) {
    const uint32_t *above = Row(img, y - 1), *at = Row(img, y), *below = Row(img, y + 1);
    for (int x = 0; x < img.Width(); ++x)
        for (int c = 0; c < 4; ++c)
            if (std::abs(Channel(above[x], c) + Channel(below[x], c) - 2 * Channel(at[x], c)) > 2) return false;
    return true;
}

// Rows [from, to) of `whole` as a picture of their own.
Platform::Image Rows(const Platform::Image& whole, int from, int to) {
    Platform::Image part(whole.Width(), to - from);
    part.SetSmooth(whole.Smooth());
    if (to > from) std::copy_n(Row(whole, from), static_cast<size_t>(to - from) * whole.Width(), part.Pixels());
    return part;
}

void PasteRows(Platform::Image& into, const Platform::Image& part, int y) {
    if (part.Height() > 0) std::copy_n(part.Pixels(), static_cast<size_t>(part.Width()) * part.Height(), Row(into, y));
}

}  // namespace

int SlicedImage::Width() const {
    if (!left) return 0;
    return left->Width() + (tile ? tiles * tile->Width() + right->Width() : 0);
}

size_t SlicedImage::Bytes() const {
    size_t bytes = 0;
    for (const auto* part : {&left, &tile, &right})
        if (*part) bytes += static_cast<size_t>((*part)->Width()) * (*part)->Height() * sizeof(uint32_t);
    return bytes;
}

Platform::Image SlicedImage::Whole() const {
    Platform::Image whole(Width(), Height());
    if (!left) return whole;
    whole.SetSmooth(left->Smooth());
    Paste(whole, *left, 0);
    if (!tile) return whole;
    int x = left->Width();
    for (int i = 0; i < tiles; ++i, x += tile->Width()) Paste(whole, *tile, x);
    Paste(whole, *right, x);
    return whole;
}

SlicedImage Slice(const Platform::Image& whole, int tileWidth) {
    const int w = whole.Width(), mid = w / 2;
    tileWidth = std::max(tileWidth, 1);
    int from = mid, to = mid + 1;  // the run of columns equal to the middle one: [from, to)
    if (w > 0) {
        while (from > 0 && SameColumn(whole, from - 1, mid)) --from;
        while (to < w && SameColumn(whole, to, mid)) ++to;
    }
    SlicedImage s;
    const int tiles = w > 0 ? (to - from) / tileWidth : 0;
    if (tiles < 2) {
        s.left = std::make_shared<Platform::Image>(whole);
        return s;
    }
    const int rightFrom = from + tiles * tileWidth;
    s.left = Columns(whole, 0, from);
    s.tile = Columns(whole, from, from + tileWidth);
    s.right = Columns(whole, rightFrom, w);
    s.tiles = tiles;
    return s;
}

Platform::Image BandedImage::Whole() const {
    Platform::Image whole(Width(), Height());
    if (!top) return whole;
    PasteRows(whole, top.Whole(), 0);
    if (!middle) return whole;
    const Platform::Image samples = middle.Whole();
    for (int j = 0; j < middleRows; ++j) StretchedRow(samples, j, middleRows, Row(whole, top.Height() + j));
    PasteRows(whole, bottom.Whole(), top.Height() + middleRows);
    return whole;
}

BandedImage Band(const Platform::Image& whole, int step, int tileWidth) {
    const int h = whole.Height();
    step = std::max(step, 1);
    // The longest run of even rows; with its two neighbours, the rows on one line.
    int bestFrom = 0, bestRows = 0;
    for (int y = 1, from = 1; y < h - 1; ++y) {
        if (!Even(whole, y)) {
            from = y + 1;
            continue;
        }
        if (y - from + 3 > bestRows) {
            bestFrom = from - 1;
            bestRows = y - from + 3;
        }
    }
    // Neither outer band is left empty.
    if (bestFrom == 0 && bestRows > 0) ++bestFrom, --bestRows;
    if (bestFrom + bestRows == h && bestRows > 0) --bestRows;
    // The run's ends may bend a little (a shadow rounding a corner) where the stretch holds the first
    // and last half sample flat: the band gives up a sample at each end until it gives the rows back.
    BandedImage b;
    for (int from = bestFrom, rows = bestRows; (rows + step - 1) / step >= 4; from += step, rows -= 2 * step) {
        const Platform::Image samples = Samples(whole, from, rows, (rows + step - 1) / step);
        if (!GivesBack(whole, from, rows, samples)) continue;
        b.top = Slice(Rows(whole, 0, from), tileWidth);
        b.middle = Slice(samples, tileWidth);
        b.middleRows = rows;
        b.bottom = Slice(Rows(whole, from + rows, h), tileWidth);
        return b;
    }
    b.top = Slice(whole, tileWidth);
    return b;
}

}  // namespace Art
