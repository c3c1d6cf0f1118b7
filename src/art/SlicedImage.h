// A wide picture whose middle columns are all alike (a panel, a pill-shaped button), kept as its two
// ends and one tile of the middle: laid side by side at their own sizes they show exactly the whole
// picture, in a fraction of its memory.
#pragma once

#include <cstddef>

#include "platform/Image.h"
#include "platform/Math.h"

namespace Art {

inline constexpr int SLICE_TILE = 16;  // columns of the middle tile

struct SlicedImage {
    Platform::ImagePtr left;   // the columns before the middle, or the whole picture when it has no middle
    Platform::ImagePtr tile;   // empty when the picture has no repeated middle
    Platform::ImagePtr right;  // the columns after the last tile; empty with the tile
    int tiles = 0;             // how often the tile repeats between the two ends

    explicit operator bool() const { return static_cast<bool>(left); }
    int Width() const;
    int Height() const { return left ? left->Height() : 0; }
    Platform::Vec2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    size_t Bytes() const;
    // The picture put together again.
    Platform::Image Whole() const;
};

// Cuts `whole` where its columns start and stop repeating the middle one; a picture whose middle
// is narrower than two tiles is kept whole.
SlicedImage Slice(const Platform::Image& whole, int tileWidth = SLICE_TILE);

}  // namespace Art
