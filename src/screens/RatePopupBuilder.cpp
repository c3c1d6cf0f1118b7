/*
 * Assembles the rating request as a hidden panel and wires its two buttons to a
 * PopUpRateController created on a separate object. The listeners hold that controller by
 * reference, so it has to live as long as the buttons do.
 */
#include "screens/RatePopupBuilder.h"

#include <cmath>

#include "platform/Runtime.h"
#include "screens/PanelView.h"
#include "screens/PopUpRateController.h"
#include "ui/DialogPanel.h"

namespace Screens {

PopUpRateController& BuildRatePopup(Platform::GameObject& canvas, const Art::ArtSet& art) {
    const Ui::Layout l(Platform::Runtime::Get().app.ScreenSize());
    auto& panel = Ui::Group(canvas, "rate");
    auto& root = panel.gameObject();
    // The popup shows above the centre; its backdrop reaches down far enough to dim the whole screen.
    const float lift = std::fabs(PopUpRateController::SHOWN_AT.y);
    // The extra height is twice the lift because the picture grows equally both ways: on a screen
    // 1000 high, raised by 132, it spans -500 to 764 around the screen's centre.
    Ui::Picture(root, "dim", {}, {l.screen.x, l.screen.y + 2 * lift}, nullptr, Ui::DIM_COLOUR);
    auto& body = Ui::DialogPanel(root, l, art, "Rate Us");

    auto& rate = canvas.world().Create("PopUpRateController").AddComponent<PopUpRateController>();
    rate.Alpha = &panel;

    const float star = l.Px(64);
    // Offsets run -2 to 2 around the centre, giving -152, -76, 0, 76 and 152 design pixels; stars
    // 64 wide leave gaps of 12.
    for (int i = 0; i < 5; ++i)
        Ui::Picture(body, "star" + std::to_string(i), {(i - 2) * l.Px(76), l.Px(62)}, {star, star},
                    Ui::IconOf(art, Art::Icon::StarFilled))
            .raycastTarget = false;
    Ui::Label(body, "message", {0, -l.Px(18)}, l.Px(540, 40), "Enjoying the game? Please rate it!", l.Font(28),
              Ui::INK);
    const float y = -l.Px(110);
    auto notNow = Ui::WideButton(body, "rate.notnow", {-l.Px(140), y}, l, art, Art::ButtonStyle::Grey, "Not now");
    notNow.button->AddListener([&rate] { rate.OnButtonNotNowClick(); });
    auto doRate = Ui::WideButton(body, "rate.rate", {l.Px(140), y}, l, art, Art::ButtonStyle::Green, "Rate");
    doRate.button->AddListener([&rate] { rate.OnButtonRateClick(); });
    HidePanel(&panel);
    return rate;
}

}  // namespace Screens
