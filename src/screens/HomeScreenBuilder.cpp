/*
 * Places the home buttons in one column between the title and the room kept for the banner, and
 * ties each to a method of HomeController. The title's lower edge fixes the top of the column, and
 * one table gives the order, look and action of the buttons. The controller receives pointers to
 * the panel and to the Continue button, and the panel is handed back hidden.
 */
#include "screens/HomeScreenBuilder.h"

#include <algorithm>
#include <iterator>

#include "platform/Runtime.h"
#include "screens/HomeController.h"
#include "screens/PanelView.h"
#include "ui/MenuButton.h"
#include "ui/TitleBackdrop.h"

namespace Screens {

namespace {

// Design pixels.
constexpr float BUTTON_GAP = 30;
constexpr float MIN_GAP = 12;
constexpr float TITLE_GAP = 20;     // between the title and the first button
constexpr float BANNER_ROOM = 130;  // kept free at the bottom for the banner

}  // namespace

HomeController& BuildHomeScreen(Platform::GameObject& canvas, const Art::ArtSet& art) {
    const Ui::Layout l(Platform::Runtime::Get().app.ScreenSize());
    auto& panel = Ui::Group(canvas, "home");
    auto& root = panel.gameObject();
    const float titleBottom = Ui::TitleBackdrop(root, l, art.felt, art.screens.title);

    auto& home = canvas.world().Create("HomeController").AddComponent<HomeController>();
    // The controller is not on the panel's object, so it has to be told which panel is its own.
    home.Alpha = &panel;

    struct Entry {
        const char* control;
        Art::ButtonStyle style;
        Art::Icon icon;
        const char* caption;
        void (HomeController::*click)();
    };
    // Table order is screen order, from top to bottom.
    const Entry entries[] = {
        {"home.continue", Art::ButtonStyle::Blue, Art::Icon::Play, "Continue", &HomeController::OnButtonContinueClick},
        {"home.arcade", Art::ButtonStyle::Orange, Art::Icon::Arcade, "Arcade", &HomeController::OnButtonArcadeClick},
        {"home.classic", Art::ButtonStyle::Green, Art::Icon::Classic, "Classic", &HomeController::OnButtonClassisClick},
        {"home.settings", Art::ButtonStyle::Blue, Art::Icon::Settings, "Settings", &HomeController::ButtonSettingClick},
        {"home.stats", Art::ButtonStyle::Blue, Art::Icon::StarFilled, "Statistics", &HomeController::OnButtonStatsClick},
        {"home.rate", Art::ButtonStyle::Red, Art::Icon::Rate, "Rate us", &HomeController::OnButtonRateUSClick},
    };
    const int count = static_cast<int>(std::size(entries));
    // The column of buttons is centred in the room between the title and the banner; on short screens
    // the gaps between the buttons shrink first.
    const float top = titleBottom - l.Px(TITLE_GAP), bottom = l.Bottom() + l.Px(BANNER_ROOM);
    const float height = l.Px(Ui::MENU_BUTTON.y);
    // Six buttons have five gaps between them: at scale 1, 100 spare pixels give gaps of 20,
    // within the limits 12 and 30. If even the smallest gap does not fit, the column runs over
    // equally at both ends.
    const float gap = std::clamp((top - bottom - count * height) / (count - 1), l.Px(MIN_GAP), l.Px(BUTTON_GAP));
    const float step = height + gap;
    // Y grows upwards. With the centre at 500 and a step of 100, the first button lands at 750 and
    // the sixth at 250.
    const float first = (top + bottom) / 2 + step * (count - 1) / 2.0f;
    for (int i = 0; i < count; ++i) {
        const Entry& e = entries[i];
        auto parts = Ui::MenuButton(root, e.control, {0, first - step * i}, l.Px(Ui::MENU_BUTTON.x, Ui::MENU_BUTTON.y),
                                    e.style, Ui::IconOf(art, e.icon), e.caption, l.Font(Ui::MENU_FONT));
        // The method pointer is copied because the table ends with this call; the controller is
        // held by reference and must outlive the clicks.
        parts.button->AddListener([&home, click = e.click] { (home.*click)(); });
        if (e.click == &HomeController::OnButtonContinueClick) {
            home.ContinueButton = &parts.button->gameObject();
            // The column was measured with this button in it, so its slot stays free while it is
            // hidden.
            home.ContinueButton->SetActive(false);
        }
    }
    HidePanel(&panel);
    return home;
}

}  // namespace Screens
