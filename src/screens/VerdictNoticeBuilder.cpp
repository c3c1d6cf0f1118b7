/*
 * Builds the hint popup and wires it to a new VerdictNotice, which later fills in the text, shows
 * or hides the popup and answers its two buttons.
 */
#include "screens/VerdictNoticeBuilder.h"

#include "platform/Runtime.h"
#include "screens/PlayGameController.h"
#include "screens/VerdictNotice.h"
#include "ui/Layout.h"

namespace Screens {

VerdictNotice& BuildVerdictNotice(Platform::GameObject& parent, const Art::ArtSet& art, PlayGameController& play) {
    const Ui::Layout l(Platform::Runtime::Get().app.ScreenSize());
    auto& verdict = parent.world().Create("VerdictNotice").AddComponent<VerdictNotice>();
    verdict.Play = &play;
    auto& body = Ui::Popup(parent, "notice", l, art, "Hint", {620, 420});
    verdict.Text = &Ui::Label(body, "message", {0, l.Px(30)}, l.Px(560, 44), VerdictNotice::MESSAGE, l.Font(30), Ui::INK);
    auto rewind = Ui::WideButton(body, "notice.rewind", {l.Px(140), -l.Px(110)}, l, art, Art::ButtonStyle::Green,
                                 "Rewind");
    // The listener holds a reference, so the component must live as long as the button can be
    // clicked.
    rewind.button->AddListener([&verdict] { verdict.OnRewindClick(); });
    verdict.Rewind = rewind.button;
    auto close = Ui::WideButton(body, "notice.close", {-l.Px(140), -l.Px(110)}, l, art, Art::ButtonStyle::Grey, "Close");
    close.button->AddListener([&verdict] { verdict.OnCloseClick(); });
    // The body's parent is what gets switched, so the component, on an object of its own, is not
    // switched with it.
    verdict.Notice = body.Parent();
    return verdict;
}

}  // namespace Screens
