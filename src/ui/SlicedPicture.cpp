#include "ui/SlicedPicture.h"

#include "ui/UiBuilder.h"

namespace Ui {

std::vector<Platform::UiImage*> SlicedPieces(Platform::GameObject& parent, Platform::Vec2 size,
                                             const Art::SlicedImage& picture, bool catchTouches) {
    std::vector<Platform::UiImage*> pieces;
    if (!picture || picture.Width() <= 0) return pieces;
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

}  // namespace Ui
