/*
 * Builds a panel with two buttons, one above the other, and connects them to a MainMenuController
 * that is also given the panel to show and hide. The panel starts hidden.
 */
#include "screens/MainMenuBuilder.h"

#include "platform/Runtime.h"
#include "screens/MainMenuController.h"
#include "screens/PanelView.h"
#include "ui/MenuButton.h"
#include "ui/TitleBackdrop.h"

namespace Screens {

namespace {

constexpr float BUTTON_STEP = 160;  // design pixels from one button to the next

}  // namespace

MainMenuController& BuildMainMenu(Platform::GameObject& canvas, const Art::ArtSet& art) {
    const Ui::Layout l(Platform::Runtime::Get().app.ScreenSize());
    auto& panel = Ui::Group(canvas, "mainmenu");
    auto& root = panel.gameObject();
    const float titleBottom = Ui::TitleBackdrop(root, l, art.felt, art.screens.title);

    auto& menu = canvas.world().Create("MainMenuController").AddComponent<MainMenuController>();
    // Needed before the controller can show or hide anything, as it sits on a separate object.
    menu.HomeMenu = &panel;

    const Platform::Vec2 size = l.Px(Ui::MENU_BUTTON.x, Ui::MENU_BUTTON.y);
    const float middle = (titleBottom + l.Bottom()) / 2;
    // Half a step above the middle and the other button half a step below: 80 design pixels each
    // way, 160 from centre to centre.
    auto start = Ui::MenuButton(root, "mainmenu.start", {0, middle + l.Px(BUTTON_STEP / 2)}, size, Art::ButtonStyle::Green,
                                Ui::IconOf(art, Art::Icon::Play), "Start", l.Font(Ui::MENU_FONT));
    // The listener keeps a reference, so the controller must live as long as the button can be
    // clicked.
    start.button->AddListener([&menu] { menu.OnStartGameClick(); });
    auto settings = Ui::MenuButton(root, "mainmenu.settings", {0, middle - l.Px(BUTTON_STEP / 2)}, size, Art::ButtonStyle::Blue,
                                   Ui::IconOf(art, Art::Icon::Settings), "Settings", l.Font(Ui::MENU_FONT));
    settings.button->AddListener([&menu] { menu.OnSettingClick(); });
    HidePanel(&panel);
    return menu;
}

}  // namespace Screens
