#include "art/SlicedImage.h"

#include <algorithm>
#include <memory>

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

}  // namespace Art
