/*
 * Lays out the play screen once, from the screen size at the time of the call, and ties it to its
 * PlayGameController in both directions. Presses reach the controller through listeners, and the
 * controller changes the screen later through the widget pointers stored in it here. Everything
 * hangs under one root panel, so showing or hiding that panel takes the bars, popups and waiting
 * overlay with it.
 */
#include "screens/PlayScreenBuilder.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "screens/PlayGameController.h"
#include "ui/Banner.h"
#include "ui/Layout.h"

namespace Screens {

using Platform::Vec2;
using namespace Ui;

// Bar heights in design pixels.
constexpr float TOP_BAR = 60;
// Leaves 8 design pixels above and below the 112-high buttons placed in the bar.
constexpr float BOTTOM_BAR = 128;


// The listeners keep a reference to `play`, so it must outlive the buttons. A second call with the
// same controller would redirect its pointers to the new widgets, and the earlier ones would no
// longer be updated.
void BuildPlayScreen(Platform::GameObject& canvas, const Art::ArtSet& art, PlayGameController& play) {
    const Vec2 screen = Platform::Runtime::Get().app.ScreenSize();
    const Layout l(screen);
    // The origin is the centre of the screen and y grows upwards: 1080 x 1920 gives top 960,
    // bottom -960 and left -540. The right edge is -left.
    const float top = screen.y / 2, bottom = -screen.y / 2, left = -screen.x / 2;

    auto& panel = Ui::Group(canvas, "play");
    auto& root = panel.gameObject();
    play.PlayGame = &panel;

    // Top bar: Back, the counters, Tutorial.
    const float topY = top - l.Px(TOP_BAR) / 2;
    Ui::Picture(root, "topBar", {0, topY}, {screen.x, l.Px(TOP_BAR)}, nullptr, BAR_COLOUR);
    const Vec2 small{l.Px(56), l.Px(56)};
    auto back = Ui::Button(root, "back", {left + l.Px(40), topY}, small, nullptr, IconOf(art, Art::Icon::Back), "", 0);
    back.button->AddListener([&play] { play.OnButtonBackClick(); });
    auto tutorial = Ui::Button(root, "tutorial", {-left - l.Px(40), topY}, small, nullptr,
                               IconOf(art, Art::Icon::Tutorial), "", 0);
    tutorial.button->AddListener([&play] { play.TutorialButton(); });
    const Vec2 counter{l.Px(250), l.Px(44)};
    // The starting texts come from the controller's own formatters, so they match later updates:
    // "Move : 0" and "Time 00:00".
    play.MoveText = &Ui::Label(root, "moves", {-l.Px(150), topY}, counter, PlayGameController::MoveLabel(0),
                               l.Font(28), TITLE_INK, true);
    play.TimeText = &Ui::Label(root, "clock", {l.Px(150), topY}, counter, PlayGameController::TimeLabel(0),
                               l.Font(28), TITLE_INK, true);

    // Bottom bar: Settings, New game, Hint, Undo/Auto.
    // The bar stands on the banner's strip, which the advertisement fills at the very bottom.
    const float barY = bottom + l.Px(Ui::BANNER_HEIGHT) + l.Px(BOTTOM_BAR) / 2;
    Ui::Picture(root, "bannerStrip", {0, bottom + l.Px(Ui::BANNER_HEIGHT) / 2}, {screen.x, l.Px(Ui::BANNER_HEIGHT)},
                nullptr, BAR_COLOUR);
    Ui::Picture(root, "bottomBar", {0, barY}, {screen.x, l.Px(BOTTOM_BAR)}, nullptr, BAR_COLOUR);
    // The deal's number, small, just above the bar: a player can write it down and replay the deal.
    play.DealText = &Ui::Label(root, "deal", {left + l.Px(120), barY + l.Px(BOTTOM_BAR / 2 + 16)}, l.Px(220, 28), "",
                               l.Font(20), Platform::Color{1, 1, 1, 0.65f}, false, Platform::TextAlign::Left);
    struct BarButton {
        const char* name;
        Art::Icon icon;
        const char* caption;
    };
    // The order matters: listeners and stored pointers below pick the buttons by index.
    const BarButton bar[] = {{"settings", Art::Icon::Settings, "Settings"},
                          {"newgame", Art::Icon::NewGame, "New game"},
                          {"hint", Art::Icon::Hint, "Hint"},
                          {"undo", Art::Icon::Undo, "Undo"}};
    // Each button is centred in a quarter of the width: at 1080 a slot is 270 and the centres are
    // -405, -135, 135 and 405.
    const float slot = screen.x / 4;
    Ui::ButtonParts parts[4];
    for (int i = 0; i < 4; ++i)
        parts[i] = Ui::Button(root, bar[i].name, {left + slot * (i + 0.5f), barY}, {slot - l.Px(16), l.Px(112)},
                              nullptr, IconOf(art, bar[i].icon), bar[i].caption, l.Font(24));
    parts[0].button->AddListener([&play] { play.OnSettingClick(); });
    parts[1].button->AddListener([&play] { play.NewGame(); });
    parts[2].button->AddListener([&play] { play.Hint(); });
    parts[3].button->AddListener([&play] { play.Undo(); });
    // ActiveUI switches these three off during a deal. Settings is not among them; OnSettingClick
    // checks Config::IsClickCard itself.
    play.m_NewGame = parts[1].button;
    play.m_Hint = parts[2].button;
    play.m_Undo = parts[3].button;
    // ShowAutoWinButton swaps this caption between "Undo" and "Auto". The listener stays the same,
    // because Undo() itself branches on isAuto.
    play.UndoText = parts[3].caption;

    // The offer of the automatic finish.
    const Vec2 wide{l.Px(260), l.Px(92)};
    auto& autoWin = Popup(root, "autowin", l, art, "Auto Complete");
    Label(autoWin, "message", {0, l.Px(40)}, l.Px(620, 44), "All cards are face up. Finish now?", l.Font(28), INK);
    auto run = Ui::Button(autoWin, "autowin.run", {l.Px(150), -l.Px(140)}, wide,
                          ButtonOf(art, Art::ButtonStyle::Green), nullptr, "Auto", l.Font(34));
    run.button->AddListener([&play] { play.RunAutoWin(); });
    auto dismiss = Ui::Button(autoWin, "autowin.dismiss", {-l.Px(150), -l.Px(140)}, wide,
                              ButtonOf(art, Art::ButtonStyle::Grey), nullptr, "Not now", l.Font(34));
    // Declining keeps the offer open: HideAutoPopUp turns the Undo button into Auto.
    dismiss.button->AddListener([&play] { play.HideAutoPopUp(); });
    // The contents sit on the object Popup returns, but its parent is what the controller switches
    // on and off.
    play.AutoWinPopUp = autoWin.Parent();

    // The dead end.
    auto& lose = Popup(root, "lose", l, art, "No More Moves");
    Label(lose, "message", {0, l.Px(40)}, l.Px(620, 44), "There are no moves left.", l.Font(28), INK);
    auto again = Ui::Button(lose, "lose.newgame", {0, -l.Px(140)}, wide, ButtonOf(art, Art::ButtonStyle::Orange),
                            nullptr, "New game", l.Font(34));
    again.button->AddListener([&play] { play.RunLose(); });
    // Spans 0 to -80 design pixels, which leaves 14 above the New game button, whose top is at
    // -94.
    auto replay = Ui::Button(lose, "lose.replay", {0, -l.Px(40)}, l.Px(300, 80), ButtonOf(art, Art::ButtonStyle::Blue),
                             nullptr, "Replay this deal", l.Font(28));
    // Deals the same number again through ContinueNewGame, so unlike RunLose it does not pass
    // through NewGame and its interstitial.
    replay.button->AddListener([&play] { play.RunLoseReplay(); });
    play.LosePopUp = lose.Parent();

    // Waiting for an advertisement.
    auto& loading = Ui::Group(root, "waiting");
    Ui::Picture(loading.gameObject(), "dim", {}, screen, nullptr, DIM_COLOUR);
    Ui::Label(loading.gameObject(), "text", {}, {screen.x, l.Px(60)}, "Loading...", l.Font(40), TITLE_INK, true);
    // NewGame and Hint show this for a short delay after an interstitial.
    play.loadingForAd = &loading.gameObject();
}

}  // namespace Screens
