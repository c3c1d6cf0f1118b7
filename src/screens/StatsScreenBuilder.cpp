/*
 * Lays out the statistics card in design pixels, scaled by the layout, and wires it to a new
 * StatsController. The controller receives pointers to the panel, the value cells and the reset
 * confirmation, and later writes its figures through them, so the cells start with a placeholder.
 * Columns on the screen follow SLOT_ORDER while the controller indexes by slot; the table loop
 * translates between the two.
 */
#include "screens/StatsScreenBuilder.h"

#include "platform/Runtime.h"
#include "screens/PanelView.h"
#include "screens/StatsController.h"
#include "ui/DialogPanel.h"
#include "ui/Layout.h"

namespace Screens {

namespace {

using Platform::Vec2;

// Design pixels.
constexpr Vec2 CARD{760, 860};
// Labels 180 wide around -250 end at -160, clear of the first column, whose cells begin at -65 -
// 60 = -125.
constexpr float LABEL_X = -250;  // the centre of the row labels
constexpr float FIRST_COLUMN = -65;
// The four columns are centred at -65, 50, 165 and 280. The last cell ends at 340, inside the
// card's half width of 380.
constexpr float COLUMN_STEP = 115;
constexpr float HEADER_Y = 215;
// The first row sits at 215 - 70 = 145 and the seventh at 145 - 6 * 62 = -227. The buttons reach
// up to -297, so there is no room for two more rows at this step.
constexpr float ROW_STEP = 62;

// Columns in the order of the player's eye: classic first.
constexpr int SLOT_ORDER[GameStatistics::SLOTS] = {GameStatistics::Slot(GameStatistics::Classic, true),
                                                   GameStatistics::Slot(GameStatistics::Classic, false),
                                                   GameStatistics::Slot(GameStatistics::Arcade, true),
                                                   GameStatistics::Slot(GameStatistics::Arcade, false)};
// In the order of SLOT_ORDER; a change there needs the same change here. The line break parts the
// mode from the draw count.
const char* const COLUMN_TITLES[GameStatistics::SLOTS] = {"Classic\n1", "Classic\n3", "Arcade\n1", "Arcade\n3"};
// In the order of the values that ShowFigures writes.
const char* const ROWS[7] = {"Played", "Won", "Win rate", "Streak", "Best streak", "Best time", "Average"};

// The confirmation hangs under the canvas beside the statistics panel, not inside it, and is shown
// by activating its root.
void BuildConfirm(StatsController& stats, Platform::GameObject& canvas, const Ui::Layout& l, const Art::ArtSet& art) {
    auto& root = Ui::DimmedGroup(canvas, "statsConfirm", l).gameObject();
    auto& body = Ui::DialogPanel(root, l, art, "Reset statistics?");
    Ui::Label(body, "message", {0, l.Px(30)}, l.Px(540, 44), "Every figure starts again from zero.", l.Font(30), Ui::INK);
    const float y = -l.Px(100);
    auto no = Ui::WideButton(body, "stats.reset.no", {-l.Px(140), y}, l, art, Art::ButtonStyle::Green, "Keep");
    // The listeners keep a reference to the controller, so it must live as long as the buttons can
    // be pressed.
    no.button->AddListener([&stats] { stats.OnResetConfirmed(false); });
    auto yes = Ui::WideButton(body, "stats.reset.yes", {l.Px(140), y}, l, art, Art::ButtonStyle::Red, "Reset");
    yes.button->AddListener([&stats] { stats.OnResetConfirmed(true); });
    root.SetActive(false);
    stats.Confirm = &root;
}

}  // namespace

StatsController& BuildStatsScreen(Platform::GameObject& canvas, const Art::ArtSet& art) {
    const Ui::Layout l(Platform::Runtime::Get().app.ScreenSize());
    auto& panel = Ui::Group(canvas, "stats");
    auto& root = panel.gameObject();
    // The controller gets an object of its own rather than sitting on the panel, since it also
    // keeps count of games while another screen is up.
    auto& stats = canvas.world().Create("StatsController").AddComponent<StatsController>();
    stats.Stats = &panel;

    Ui::MenuBackdrop(root, l, art);
    auto& card = Ui::TitledPanel(root, {0, l.Px(60)}, l.Px(CARD.x, CARD.y), art, "Statistics", l.Font(44));

    for (int c = 0; c < GameStatistics::SLOTS; ++c) {
        const float x = l.Px(FIRST_COLUMN + COLUMN_STEP * static_cast<float>(c));
        const std::string title = COLUMN_TITLES[c];
        // "Classic\n1" splits at 7 into "Classic" and "1", and the second label reads "draw 1".
        const auto split = title.find('\n');
        Ui::Label(card, "mode", {x, l.Px(HEADER_Y + 18)}, l.Px(120, 34), title.substr(0, split), l.Font(24), Ui::INK,
                  true);
        Ui::Label(card, "draw", {x, l.Px(HEADER_Y - 14)}, l.Px(120, 30), "draw " + title.substr(split + 1),
                  l.Font(22), Ui::SOFT_INK);
    }
    for (int r = 0; r < 7; ++r) {
        const float y = l.Px(HEADER_Y - 70 - ROW_STEP * static_cast<float>(r));
        Ui::Label(card, "row", {l.Px(LABEL_X), y}, l.Px(180, 40), ROWS[r], l.Font(27), Ui::INK, true,
                  Platform::TextAlign::Left);
        for (int c = 0; c < GameStatistics::SLOTS; ++c) {
            const float x = l.Px(FIRST_COLUMN + COLUMN_STEP * static_cast<float>(c));
            // The screen column is turned into a slot here; indexing by c directly would put
            // figures under the wrong title whenever the two orders differ.
            stats.Cells[SLOT_ORDER[c]][r] = &Ui::Label(card, "cell", {x, y}, l.Px(120, 40), "0", l.Font(30), Ui::INK);
        }
    }

    // 430 - 85 = 345 design pixels below the centre of the card.
    const float buttonY = -l.Px(CARD.y / 2 - 85);
    auto back = Ui::Button(card, "stats.back", {-l.Px(150), buttonY}, l.Px(260, 96),
                           Ui::ButtonOf(art, Art::ButtonStyle::Green), Ui::IconOf(art, Art::Icon::Back), "Back",
                           l.Font(30));
    back.button->AddListener([&stats] { stats.OnBackClick(); });
    auto reset = Ui::Button(card, "stats.reset", {l.Px(150), buttonY}, l.Px(260, 96),
                            Ui::ButtonOf(art, Art::ButtonStyle::Red), Ui::IconOf(art, Art::Icon::Retry), "Reset",
                            l.Font(30));
    reset.button->AddListener([&stats] { stats.OnResetClick(); });
    BuildConfirm(stats, canvas, l, art);
    HidePanel(&panel);
    return stats;
}

}  // namespace Screens
