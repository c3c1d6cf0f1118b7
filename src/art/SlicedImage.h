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

inline constexpr int BAND_STEP = 16;  // rows of a smooth middle band per sample row held

// A tall panel shown at its own size whose middle rows change evenly from each to the next (a gentle
// vertical gradient), in three bands, each sliced: the rows above and below the middle as they are,
// and the middle held as a few sample rows of a smooth picture that a bilinear stretch over its
// height gives back to within one level in every channel (checked when it is cut).
struct BandedImage {
    SlicedImage top;     // the whole picture when it has no such middle
    SlicedImage middle;  // the sample rows; empty without a middle
    SlicedImage bottom;  // empty without a middle
    int middleRows = 0;  // the rows the middle band is shown over

    explicit operator bool() const { return static_cast<bool>(top); }
    int Width() const { return top.Width(); }
    int Height() const { return top.Height() + middleRows + bottom.Height(); }
    Platform::Vec2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    size_t Bytes() const { return top.Bytes() + middle.Bytes() + bottom.Bytes(); }
    // The picture as a bilinear stretch shows it.
    Platform::Image Whole() const;
};

// Finds the longest run of rows of `whole` that a stretch of every `step`-th row gives back, and bands
// the picture around it; a picture without a run of at least four samples is only sliced.
BandedImage Band(const Platform::Image& whole, int step = BAND_STEP, int tileWidth = SLICE_TILE);

}  // namespace Art
