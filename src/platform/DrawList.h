// What one frame shows: textured (or plain) rectangles in screen pixels, back to front. The backend
// draws the list; comparing two lists tells whether anything on screen changed.
#pragma once

#include <vector>

#include "platform/Image.h"
#include "platform/Math.h"

namespace Platform {

class World;
class UiElement;

struct DrawItem {
    ImagePtr image;  // empty: a plain block of `color`
    Color color;     // tint and opacity
    Rect rect;       // screen pixels, origin top-left, y down
    float fill = 1;  // the part shown from the left, 0..1

    bool operator==(const DrawItem& o) const {
        return image == o.image && color == o.color && rect.centre == o.rect.centre &&
               rect.size == o.rect.size && fill == o.fill;
    }
};

using DrawList = std::vector<DrawItem>;

// The world's sprites sorted back to front by depth (the smaller depth in front; equal depths in
// creation order), then the UI.
DrawList CollectDrawList(const World& world);

// Every active UI element in drawing order (canvases by sort order, then depth-first).
std::vector<UiElement*> UiElementsInDrawOrder(const World& world);

}  // namespace Platform
