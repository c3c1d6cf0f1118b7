/*
 * Turns sliced and banded art into rows of child pictures scaled to a requested size. SlicedPieces
 * lays one row from left to right. The plain SlicedPicture wraps one such row in an object, and
 * the banded one stacks up to three, giving each its share of the height.
 */
#include "ui/SlicedPicture.h"

#include <utility>

#include "ui/UiBuilder.h"

namespace Ui {

std::vector<Platform::UiImage*> SlicedPieces(Platform::GameObject& parent, Platform::Vec2 size,
                                             const Art::SlicedImage& picture, bool catchTouches) {
    std::vector<Platform::UiImage*> pieces;
    // Also keeps the division below from a zero width.
    if (!picture || picture.Width() <= 0) return pieces;
    // If Width() is 100 and the row is shown 200 wide, k is 2: a left piece 20 wide takes 40
    // pixels, centred at -80.
    const float k = size.x / static_cast<float>(picture.Width());
    float x = -size.x / 2;  // the left edge of the next piece
    auto add = [&](const Platform::ImagePtr& image) {
        const float w = static_cast<float>(image->Width()) * k;
        if (w > 0) {
            auto& piece = Picture(parent, "slice", {x + w / 2, 0}, {w, size.y}, image);
            piece.raycastTarget = catchTouches;
            pieces.push_back(&piece);
        }
        x += w;
    };
    add(picture.left);
    // Without a tile the left piece stands alone, and no right piece is added.
    if (picture.tile) {
        for (int i = 0; i < picture.tiles; ++i) add(picture.tile);
        add(picture.right);
    }
    return pieces;
}

Platform::GameObject& SlicedPicture(Platform::GameObject& parent, const std::string& name, Platform::Vec2 at,
                                    Platform::Vec2 size, const Art::SlicedImage& picture) {
    auto& o = Object(parent, name, at);
    SlicedPieces(o, size, picture, true);
    return o;
}

Platform::GameObject& SlicedPicture(Platform::GameObject& parent, const std::string& name, Platform::Vec2 at,
                                    Platform::Vec2 size, const Art::BandedImage& picture) {
    auto& o = Object(parent, name, at);
    if (!picture || picture.Height() <= 0) return o;
    const float k = size.y / static_cast<float>(picture.Height());
    float top = size.y / 2;  // the top edge of the next band (y up)
    // The middle counts middleRows, not its own picture's height.
    const std::pair<const Art::SlicedImage*, int> bands[] = {{&picture.top, picture.top.Height()},
                                                             {&picture.middle, picture.middleRows},
                                                             {&picture.bottom, picture.bottom.Height()}};
    for (const auto& [band, rows] : bands) {
        const float h = static_cast<float>(rows) * k;
        if (*band && h > 0) SlicedPieces(Object(o, "band", {0, top - h / 2}), {size.x, h}, *band, true);
        // Moves on even past a skipped band, so that the bands below keep their places.
        top -= h;
    }
    return o;
}

}  // namespace Ui
