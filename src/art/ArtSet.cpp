#include "art/ArtSet.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/Parallel.h"

namespace Art {

namespace {
constexpr int FELT_BAND = 96;  // rows of felt per job
}

ArtSizes ArtSizes::ForScreen(int screenWidth) {
    const float k = std::max(screenWidth, 1) / 800.0f;
    auto px = [k](int designPx) { return std::max(1, static_cast<int>(std::lround(designPx * k))); };
    ArtSizes s;
    return {px(s.cardWidth), px(s.iconSize), px(s.buttonWidth), px(s.buttonHeight),
            px(s.popupWidth), px(s.popupHeight), px(s.popupHeader)};
}

ArtSet BuildArtSet(Platform::TextRasterizer& text, int screenWidth, int screenHeight, float feltScale) {
    const ArtSizes sizes = ArtSizes::ForScreen(screenWidth);
    const CardArt cards(text, sizes.cardWidth);
    ArtSet set;
    set.cards = cards.EmptySet();
    set.icons.resize(ICON_COUNT);
    set.buttons.resize(BUTTON_STYLE_COUNT);
    const auto feltSide = [feltScale](int side) { return std::max(1, static_cast<int>(std::lround(side * feltScale))); };
    auto felt = std::make_shared<Platform::Image>(feltSide(screenWidth), feltSide(screenHeight));
    auto popup = std::make_shared<Platform::Image>(sizes.popupWidth, sizes.popupHeight);

    // The big pictures are cut into bands of rows, and those come first, so that all cores stay busy
    // until the end.
    std::vector<std::function<void()>> jobs;
    for (int y = 0; y < felt->Height(); y += FELT_BAND)
        jobs.push_back([&, y] { PaintFeltRows(*felt, y, std::min(felt->Height(), y + FELT_BAND)); });
    for (int y = 0; y < popup->Height(); y += POPUP_BAND)
        jobs.push_back([&, y] { PaintPopupRows(*popup, sizes.popupHeader, y, std::min(popup->Height(), y + POPUP_BAND)); });
    for (int job = 0; job < CardArt::JOB_COUNT; ++job) jobs.push_back([&, job] { cards.RunJob(job, set.cards); });
    for (int i = 0; i < ICON_COUNT; ++i)
        jobs.push_back([&, i] { set.icons[i] = IconImage(static_cast<Icon>(i), sizes.iconSize); });
    for (int i = 0; i < BUTTON_STYLE_COUNT; ++i)
        jobs.push_back([&, i] {
            set.buttons[i] = ButtonBackground(sizes.buttonWidth, sizes.buttonHeight, static_cast<ButtonStyle>(i));
        });
    ParallelFor(static_cast<int>(jobs.size()), [&](int i) { jobs[i](); });
    set.felt = std::move(felt);
    set.popup = std::move(popup);
    return set;
}

}  // namespace Art
