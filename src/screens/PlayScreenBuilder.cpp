#include "screens/PlayScreenBuilder.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "screens/PlayGameController.h"
#include "screens/UiBuilder.h"

namespace Screens {

namespace {

using Platform::Color;
using Platform::Vec2;

// Layout in pixels of an 800-pixel-wide design screen, scaled to the real width.
constexpr float TOP_BAR = 60;
constexpr float BOTTOM_BAR = 128;

constexpr Color BAR_COLOUR = Color::Hex(0x0B2A1A, 0.72f);
constexpr Color DIM_COLOUR = Color::Hex(0x000000, 0.55f);
constexpr Color INK = Color::Hex(0x233042);
constexpr Color TITLE_INK = Color::Hex(0xFFFFFF);

struct Layout {
    float u;       // pixels per design pixel
    Vec2 screen;   // pixels
    float Px(float design) const { return design * u; }
    int Font(float design) const { return std::max(8, static_cast<int>(design * u + 0.5f)); }
};

const Platform::ImagePtr& IconOf(const Art::ArtSet& art, Art::Icon icon) {
    return art.icons[static_cast<size_t>(icon)];
}
const Platform::ImagePtr& ButtonOf(const Art::ArtSet& art, Art::ButtonStyle style) {
    return art.buttons[static_cast<size_t>(style)];
}

// A dimmed full-screen backdrop with a popup panel, a title and a message; returns the panel's body.
Platform::GameObject& Popup(Platform::GameObject& parent, const std::string& name, const Layout& l,
                            const Art::ArtSet& art, const std::string& title, const std::string& message) {
    auto& panel = Ui::Group(parent, name);
    auto& root = panel.gameObject();
    Ui::Picture(root, "dim", {}, l.screen, nullptr, DIM_COLOUR);
    const Vec2 size{l.Px(680), l.Px(560)};
    auto& body = Ui::Picture(root, "body", {0, 0}, size, art.popup).gameObject();
    Ui::Label(body, "title", {0, size.y / 2 - l.Px(48)}, {size.x, l.Px(60)}, title, l.Font(40), TITLE_INK, true);
    Ui::Label(body, "message", {0, l.Px(40)}, {size.x - l.Px(60), l.Px(44)}, message, l.Font(28), INK);
    root.SetActive(false);
    return body;
}

}  // namespace

void BuildPlayScreen(Platform::GameObject& canvas, const Art::ArtSet& art, PlayGameController& play) {
    const Vec2 screen = Platform::Runtime::Get().app.ScreenSize();
    const Layout l{screen.x / 800.0f, screen};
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
    play.MoveText = &Ui::Label(root, "moves", {-l.Px(150), topY}, counter, PlayGameController::MoveLabel(0),
                               l.Font(28), TITLE_INK, true);
    play.TimeText = &Ui::Label(root, "clock", {l.Px(150), topY}, counter, PlayGameController::TimeLabel(0),
                               l.Font(28), TITLE_INK, true);

    // Bottom bar: Settings, New game, Hint, Undo/Auto.
    const float barY = bottom + l.Px(BOTTOM_BAR) / 2;
    Ui::Picture(root, "bottomBar", {0, barY}, {screen.x, l.Px(BOTTOM_BAR)}, nullptr, BAR_COLOUR);
    struct BarButton {
        const char* name;
        Art::Icon icon;
        const char* caption;
    };
    const BarButton bar[] = {{"settings", Art::Icon::Settings, "Settings"},
                          {"newgame", Art::Icon::NewGame, "New game"},
                          {"hint", Art::Icon::Hint, "Hint"},
                          {"undo", Art::Icon::Undo, "Undo"}};
    const float slot = screen.x / 4;
    Ui::ButtonParts parts[4];
    for (int i = 0; i < 4; ++i)
        parts[i] = Ui::Button(root, bar[i].name, {left + slot * (i + 0.5f), barY}, {slot - l.Px(16), l.Px(112)},
                              nullptr, IconOf(art, bar[i].icon), bar[i].caption, l.Font(24));
    parts[0].button->AddListener([&play] { play.OnSettingClick(); });
    parts[1].button->AddListener([&play] { play.NewGame(); });
    parts[2].button->AddListener([&play] { play.Hint(); });
    parts[3].button->AddListener([&play] { play.Undo(); });
    play.m_NewGame = parts[1].button;
    play.m_Hint = parts[2].button;
    play.m_Undo = parts[3].button;
    play.UndoText = parts[3].caption;

    // The offer of the automatic finish.
    const Vec2 wide{l.Px(260), l.Px(92)};
    auto& autoWin = Popup(root, "autowin", l, art, "Auto Complete", "All cards are face up. Finish now?");
    auto run = Ui::Button(autoWin, "autowin.run", {l.Px(150), -l.Px(140)}, wide,
                          ButtonOf(art, Art::ButtonStyle::Green), nullptr, "Auto", l.Font(34));
    run.button->AddListener([&play] { play.RunAutoWin(); });
    auto dismiss = Ui::Button(autoWin, "autowin.dismiss", {-l.Px(150), -l.Px(140)}, wide,
                              ButtonOf(art, Art::ButtonStyle::Grey), nullptr, "Not now", l.Font(34));
    dismiss.button->AddListener([&play] { play.HideAutoPopUp(); });
    play.AutoWinPopUp = autoWin.Parent();

    // The dead end.
    auto& lose = Popup(root, "lose", l, art, "No More Moves", "There are no moves left.");
    auto again = Ui::Button(lose, "lose.newgame", {0, -l.Px(140)}, wide, ButtonOf(art, Art::ButtonStyle::Orange),
                            nullptr, "New game", l.Font(34));
    again.button->AddListener([&play] { play.RunLose(); });
    play.LosePopUp = lose.Parent();

    // Waiting for an advertisement.
    auto& loading = Ui::Group(root, "loading");
    Ui::Picture(loading.gameObject(), "dim", {}, screen, nullptr, DIM_COLOUR);
    Ui::Label(loading.gameObject(), "text", {}, {screen.x, l.Px(60)}, "Loading...", l.Font(40), TITLE_INK, true);
    play.loadingForAd = &loading.gameObject();
}

}  // namespace Screens
