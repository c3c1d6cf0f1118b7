#include "art/ArtSet.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>

#include "art/Parallel.h"

namespace Art {

ArtSizes ArtSizes::ForScreen(int screenWidth) {
    const float k = std::max(screenWidth, 1) / 800.0f;
    auto px = [k](int designPx) { return std::max(1, static_cast<int>(std::lround(designPx * k))); };
    ArtSizes s;
    return {px(s.cardWidth), px(s.iconSize), px(s.buttonWidth), px(s.buttonHeight),
            px(s.popupWidth), px(s.popupHeight), px(s.popupHeader)};
}

ArtSet BuildArtSet(Platform::TextRasterizer& text, int screenWidth, int screenHeight, float feltScale) {
    const ArtSizes sizes = ArtSizes::ForScreen(screenWidth);
    const auto feltSide = [feltScale](int side) { return std::max(1, static_cast<int>(std::lround(side * feltScale))); };
    // The felt, the biggest picture, is painted on the other cores while this thread renders the
    // letters the cards need (the text rasterizer belongs to this thread).
    auto felt = std::async(std::launch::async, [&] { return Felt(feltSide(screenWidth), feltSide(screenHeight)); });
    const CardArt cards(text, sizes.cardWidth);
    ArtSet set;
    set.cards = cards.EmptySet();
    set.icons.resize(ICON_COUNT);
    set.buttons.resize(BUTTON_STYLE_COUNT);
    auto popup = std::make_shared<Platform::Image>(sizes.popupWidth, sizes.popupHeight);

    // The popup is cut into bands of rows, and those come first, so that all cores stay busy until
    // the end.
    std::vector<std::function<void()>> jobs;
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
    set.felt = felt.get();
    set.popup = std::move(popup);
    return set;
}

}  // namespace Art
