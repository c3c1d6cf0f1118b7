/*
 * Builds the tutorial card with its two pages and two buttons, and returns the component that
 * drives them. Sizes come from the art's design measures, scaled by the layout, and places are
 * reckoned from the centre of the card with up as positive. Each page is an object of its own, and
 * the component turns pages by activating one and deactivating the rest. Pages and captions share
 * an index, so they must be kept in the same order.
 */
#include "screens/TutorialBuilder.h"

#include <algorithm>
#include <vector>

#include "platform/Runtime.h"
#include "screens/Tutorial.h"
#include "ui/Layout.h"
#include "ui/SlicedPicture.h"
#include "ui/TextLines.h"

namespace Screens {

namespace {

using Platform::Vec2;
using Ui::TextLine;

// Design pixels.
constexpr float SCREEN_MARGIN = 40;
constexpr float TEXT_TOP = 40;     // below the title band
// The longer page has 20 entries, so its last line stands 19 * 41 = 779 below its first. More
// lines or a wider step must be checked against the buttons at the foot.
constexpr float LINE = 41;         // from one line to the next

// What an Ace, a King and a run may do is what the game's rules allow, no more.
const std::vector<TextLine> RULES = {
    {"The goal", true},
    {"Move all 52 cards onto the four"},
    {"foundations: one pile for each suit,"},
    {"from the Ace up to the King."},
    {""},
    {"The columns", true},
    {"\u2022 Build down in alternating colours,"},
    {"   a red 9 on a black 10."},
    {"\u2022 A run built that way moves as one."},
    {"\u2022 Only a King, or a run led by a King,"},
    {"   goes into an empty column."},
    {"\u2022 An Ace may also go onto a Two"},
    {"   of the other colour."},
    {""},
    {"The foundations and the stock", true},
    {"\u2022 Foundations take one card at a time."},
    {"\u2022 Draw one or three cards from the"},
    {"   stock (choose in Settings), and go"},
    {"   through it as often as you like."},
};

// Lines are broken by hand, and three leading spaces set a continuation under the text of its
// bullet. True marks a heading. The keys and star limits are plain text here and must be kept in
// step with the game.
const std::vector<TextLine> CONTROLS = {
    {"Moving cards", true},
    {"\u2022 Drag a card, or a run, where it goes."},
    {"\u2022 Or tap it: it goes to the first"},
    {"   place that takes it."},
    {"\u2022 Tap the stock to draw."},
    {""},
    {"The buttons", true},
    {"\u2022 Undo takes back any number of moves."},
    {"\u2022 Hint shows every useful move."},
    {"\u2022 Auto appears once every card is"},
    {"   face up and finishes the game."},
    {""},
    {"At a desk", true},
    {"\u2022 N new game, U or Ctrl+Z undo,"},
    {"   H hint, D draw, F11 full screen."},
    {""},
    {"Arcade", true},
    {"\u2022 Win a level to open the next one."},
    {"\u2022 Under 2 minutes: 3 stars."},
    {"\u2022 Under 3 minutes: 2 stars; else 1."},
};

}  // namespace

Tutorial& BuildTutorial(Platform::GameObject& canvas, const Art::ArtSet& art) {
    const Ui::Layout l(Platform::Runtime::Get().app.ScreenSize());
    auto& root = Ui::DimmedGroup(canvas, "tutorial", l).gameObject();
    auto& tutorial = root.AddComponent<Tutorial>();

    // A panel of its own size: a stretched small one would stretch its title band with it.
    const Art::ArtSizes design;
    const Vec2 size = l.Px(static_cast<float>(design.tutorialWidth), static_cast<float>(design.tutorialHeight));
    const float header = l.Px(static_cast<float>(design.tutorialHeader));
    auto& card = Ui::SlicedPicture(root, "card", {}, size, art.screens.tutorial);
    // Short screens get a smaller card rather than one that runs off the edges.
    const float fit = std::min(1.0f, (l.screen.y - 2 * l.Px(SCREEN_MARGIN)) / size.y);
    // The scale never exceeds 1. With a screen 1000 high, margins of 40 and a card 1150 high, it
    // is 920 / 1150 = 0.8. What follows is still placed in unscaled card measures, because the
    // children shrink with the card.
    card.SetLocalScale({fit, fit, 1});
    Ui::Label(card, "title", {0, size.y / 2 - header / 2}, {size.x, header}, "How to Play", l.Font(44), Ui::TITLE_INK,
              true);

    const Ui::TextStyle style{l.Font(27), l.Px(LINE), Ui::INK, Platform::Color::Hex(0x1F5FA8)};
    // The text starts below the title band: down from the upper edge by the band and then by the
    // gap.
    const float top = size.y / 2 - header - l.Px(TEXT_TOP);
    // Leaves 40 design pixels on either side.
    const float width = size.x - l.Px(80);
    for (const auto* page : {&RULES, &CONTROLS}) {
        // The name uses the count before the page is added, which gives "page0" and "page1". Both
        // stay active here; Show calls ShowPage(0) before opening, and that leaves one.
        auto& o = Ui::Object(card, "page" + std::to_string(tutorial.Pages.size()), {});
        Ui::TextLines(o, "text", top, width, *page, style);
        tutorial.Pages.push_back(&o);
    }
    // Each caption names the page the button leads to, not the one being read: the rules page
    // offers "Controls". It must be set before the button below, which takes its first caption
    // from it.
    tutorial.PageCaptions = {"Controls", "Rules"};

    const float buttonsY = -size.y / 2 + l.Px(90);
    auto page = Ui::WideButton(card, "tutorial.page", {-l.Px(160), buttonsY}, l, art, Art::ButtonStyle::Blue,
                               tutorial.PageCaptions[0]);
    page.button->AddListener([&tutorial] { tutorial.NextPage(); });
    // ShowPage rewrites this text at each turn of the page.
    tutorial.PageCaption = page.caption;
    auto ok = Ui::WideButton(card, "tutorial.ok", {l.Px(160), buttonsY}, l, art, Art::ButtonStyle::Green, "OK");
    ok.button->AddListener([&tutorial] { tutorial.ButtonOk(); });
    return tutorial;
}

}  // namespace Screens
