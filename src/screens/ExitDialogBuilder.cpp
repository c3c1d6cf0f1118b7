/*
 * Assembles the exit question on a dimmed group that carries both the controller and the dialog
 * body. The buttons decide nothing themselves: No and Yes each call the controller, which closes
 * the dialog or quits the app.
 */
#include "screens/ExitDialogBuilder.h"

#include "platform/Runtime.h"
#include "screens/ExitController.h"
#include "ui/DialogPanel.h"

namespace Screens {

ExitController& BuildExitDialog(Platform::GameObject& canvas, const Art::ArtSet& art) {
    const Ui::Layout l(Platform::Runtime::Get().app.ScreenSize());
    auto& root = Ui::DimmedGroup(canvas, "exit", l).gameObject();
    auto& exit = root.AddComponent<ExitController>();
    auto& body = Ui::DialogPanel(root, l, art, "Exit game?");
    Ui::Label(body, "message", {0, l.Px(30)}, l.Px(540, 44), "Do you want to leave the game?", l.Font(30), Ui::INK);
    // Both buttons share this row, 140 design pixels to either side of the middle.
    const float y = -l.Px(100);
    auto no = Ui::WideButton(body, "exit.no", {-l.Px(140), y}, l, art, Art::ButtonStyle::Green, "No");
    no.button->AddListener([&exit] { exit.ButtonNo(); });
    auto yes = Ui::WideButton(body, "exit.yes", {l.Px(140), y}, l, art, Art::ButtonStyle::Red, "Yes");
    yes.button->AddListener([&exit] { exit.ButtonYes(); });
    return exit;
}

}  // namespace Screens
