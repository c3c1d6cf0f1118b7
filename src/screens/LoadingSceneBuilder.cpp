#include "screens/LoadingSceneBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "art/ArtSet.h"
#include "art/Parallel.h"
#include "art/ScreenArt.h"
#include "art/TitleArt.h"
#include "art/TableArt.h"
#include "platform/Canvas.h"
#include "platform/Runtime.h"
#include "screens/LoadingScene.h"
#include "ui/DeferredPicture.h"
#include "ui/ProgressBar.h"
#include "ui/TitleBackdrop.h"

namespace Screens {

namespace {

int Pixels(float px) { return std::max(1, static_cast<int>(std::lround(px))); }

}  // namespace

LoadingScene& BuildLoadingScene(Platform::World& world) {
    auto& rt = Platform::Runtime::Get();
    const Ui::Layout l(rt.app.ScreenSize());
    // Only what this scene shows is made here, and as little of it as can be before the first frame:
    // the felt is smooth enough to be painted small and stretched, and the title comes a frame later.
    const Art::ArtSizes sizes = Art::ArtSizes::ForScreen(static_cast<int>(l.screen.x));
    // The three pictures of the first frame are painted side by side.
    Platform::ImagePtr felt, track, fill;
    const std::function<void()> paint[] = {
        [&] { felt = Art::ShownFelt(Pixels(l.screen.x), Pixels(l.screen.y)); },
        [&] { track = Art::LoadingTrack(sizes.splashBarWidth, sizes.splashBarHeight); },
        [&] { fill = Art::LoadingFill(sizes.splashBarWidth, sizes.splashBarHeight); },
    };
    Art::ParallelFor(static_cast<int>(std::size(paint)), [&](int i) { paint[i](); });
    auto& canvas = world.Create("Canvas");
    canvas.AddComponent<Platform::Canvas>();
    auto& root = Ui::Group(canvas, "loadingScene").gameObject();
    const float titleBottom = Ui::TitleBackdrop(root, l, std::move(felt), nullptr);
    const Platform::Vec2 titleSize = l.Px(Ui::TITLE_WIDTH, Ui::TITLE_WIDTH / 2);
    auto& title = Ui::Picture(root, "title", {0, titleBottom + titleSize.y / 2}, titleSize, nullptr, {1, 1, 1, 0});
    title.raycastTarget = false;
    // The font opens once the first frame is drawn.
    title.gameObject().AddComponent<Ui::DeferredPicture>().make = [&rt, width = sizes.titleWidth] {
        auto* text = rt.Text();
        return text ? Art::GameTitle(Art::TitleWord(*text, width), width) : nullptr;
    };
    const float y = (titleBottom + l.Bottom()) / 2;
    auto bar = Ui::ProgressBar(root, "bar", {0, y}, {static_cast<float>(sizes.splashBarWidth),
                                                     static_cast<float>(sizes.splashBarHeight)},
                               std::move(track), std::move(fill), LoadingScene::LoadingText(0), l.Font(34));

    auto& loading = world.Create("LoadingScene").AddComponent<LoadingScene>();
    loading.fill = bar.fill;
    loading.txt_loading = bar.label;
    return loading;
}

}  // namespace Screens
