// World sizes of the table's highlight pictures, taken from their pixel size relative to the picture
// they surround, so that the art decides how far a glow reaches beyond its card.
#pragma once

#include "platform/Image.h"
#include "platform/Math.h"

namespace ArtSize {

// Highlights lie this far behind what they surround: in front of the card below, behind their own.
constexpr float GLOW_DEPTH = 0.5f;

// `base` scaled by the pixel ratio of `image` to `reference` (base itself when either is missing).
inline Platform::Vec2 Around(const Platform::ImagePtr& image, const Platform::ImagePtr& reference,
                             Platform::Vec2 base) {
    if (!image || !reference || reference->Width() <= 0 || reference->Height() <= 0) return base;
    return {base.x * static_cast<float>(image->Width()) / static_cast<float>(reference->Width()),
            base.y * static_cast<float>(image->Height()) / static_cast<float>(reference->Height())};
}

}  // namespace ArtSize
