/*
 * Builds the loading panel and hands its controller the two things it drives, the panel to show or
 * hide and the bar's fill image. The caption is set once here and the controller leaves it alone.
 */
#include "screens/LoadingBarBuilder.h"

#include "platform/Runtime.h"
#include "screens/LoadingController.h"
#include "screens/PanelView.h"
#include "ui/ProgressBar.h"
#include "ui/TitleBackdrop.h"

namespace Screens {

LoadingController& BuildLoadingBar(Platform::GameObject& canvas, const Art::ArtSet& art) {
    const Ui::Layout l(Platform::Runtime::Get().app.ScreenSize());
    auto& panel = Ui::Group(canvas, "loading");
    auto& root = panel.gameObject();
    const float titleBottom = Ui::TitleBackdrop(root, l, art.felt, art.screens.title);

    auto& loading = canvas.world().Create("LoadingController").AddComponent<LoadingController>();
    loading.Loading = &panel;
    // Default sizes in design pixels, which the layout scales to the screen below.
    const Art::ArtSizes design;
    // Halfway between the title's lower edge and the bottom of the screen.
    const float y = (titleBottom + l.Bottom()) / 2;
    auto bar = Ui::ProgressBar(root, "bar", {0, y}, l.Px(design.loadingBarWidth, design.loadingBarHeight),
                               art.screens.loadingTrack, art.screens.loadingFill, "Loading...", l.Font(32));
    loading.LoadingBar = bar.fill;
    HidePanel(&panel);
    return loading;
}

}  // namespace Screens
