// The arithmetic of showing the logical screen in a window of any size: the start size of the window,
// the letterboxed viewport with its scale, and the way back from a window point to a logical point.
#pragma once

#include "platform/Math.h"

namespace Platform {

// Where the logical screen lands in the drawable area (pixels, top-left origin, y down) and how much
// it is magnified. The rest of the drawable area is the letterbox.
struct Viewport {
    Vec2 origin;  // top-left corner
    Vec2 size;
    float scale = 1;
};

// The largest picture of `logical` that fits `drawable` with the aspect kept, centred. A drawable
// area or logical screen without size gives a viewport of no size.
Viewport FitViewport(Vec2 drawable, Vec2 logical);

// A point of the window (window coordinates, as mouse events and finger events times the window size
// give them) in logical pixels. On high-density displays the drawable area has more pixels than the
// window has points, hence both sizes. Points in the letterbox land outside the logical screen.
Vec2 WindowToLogical(Vec2 point, Vec2 window, Vec2 drawable, Vec2 logical);

// The window size to start with: `share` of the usable display height, the width by the logical
// aspect, narrowed when it would be wider than the display. Whole points, at least 1.
Vec2 StartWindowSize(Vec2 usableDisplay, Vec2 logical, float share = 0.9f);

}  // namespace Platform
