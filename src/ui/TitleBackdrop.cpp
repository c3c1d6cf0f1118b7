#include "ui/TitleBackdrop.h"

#include <algorithm>

#include "ui/UiBuilder.h"

namespace Ui {

namespace {

constexpr float TITLE_MARGIN = 50;  // design pixels above the title

}  // namespace

float TitleBackdrop(Platform::GameObject& parent, const Layout& l, Platform::ImagePtr felt,
                    Platform::ImagePtr title) {
    // A felt at least as large as the screen is drawn at its own size (it may overhang), so that it is
    // never resampled; a smaller one is stretched over the screen.
    const Platform::Vec2 feltSize =
        felt ? Platform::Vec2{static_cast<float>(felt->Width()), static_cast<float>(felt->Height())} : l.screen;
    const Platform::Color tint = felt ? Platform::Color{} : FELT_GREEN;
    Picture(parent, "felt", {}, {std::max(feltSize.x, l.screen.x), std::max(feltSize.y, l.screen.y)},
            std::move(felt), tint);
    const Platform::Vec2 size = l.Px(TITLE_WIDTH, TITLE_WIDTH / 2);
    const float centre = l.Top() - l.Px(TITLE_MARGIN) - size.y / 2;
    if (title) Picture(parent, "title", {0, centre}, size, std::move(title)).raycastTarget = false;
    return centre - size.y / 2;
}

}  // namespace Ui
