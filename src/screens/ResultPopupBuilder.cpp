/*
 * Lays out the result panel once, with both faces on the same body, and hands the pieces that
 * change later to a PopupController on the panel's own object. Both faces start inactive and the
 * panel hidden; the controller then switches on the face it needs and fills in its texts.
 * Positions and fonts scale through Ui::Layout, while the panel, ribbon, plate and stars take
 * their sizes from the pictures themselves.
 */
#include "screens/ResultPopupBuilder.h"

#include <fmt/format.h>

#include "art/ScreenArt.h"
#include "platform/Runtime.h"
#include "screens/PanelView.h"
#include "screens/PopupController.h"
#include "ui/Layout.h"
#include "ui/SlicedPicture.h"

namespace Screens {

namespace {

using Platform::Vec2;

// Design pixels, from the panel's centre.
constexpr float STAR_SPREAD = 200;
constexpr float STAR_Y = 90;
constexpr float STAR_RISE = 40;  // the middle star stands higher and larger
constexpr float LEVEL_Y = 250;
constexpr float BUTTON_Y = -330;

void BuildArcadeFace(PopupController& popup, Platform::GameObject& body, const Ui::Layout& l, const Art::ArtSet& art) {
    auto& stars = Ui::Object(body, "Stars", {});
    popup.Stars = &stars;
    popup.Level = &Ui::Label(stars, "level", {0, l.Px(LEVEL_Y)}, l.Px(600, 70), PopupController::LevelText(1),
                             l.Font(56), Ui::INK, true);
    // The side comes from the picture's own width, not from design pixels: a picture 100 wide
    // gives a middle star of 115 and outer ones of 95.
    const float side = static_cast<float>(art.screens.resultStarFilled->Width());
    for (int i = 0; i < 3; ++i) {
        const bool middle = i == 1;
        const Vec2 at{l.Px(STAR_SPREAD) * static_cast<float>(i - 1), l.Px(STAR_Y + (middle ? STAR_RISE : 0))};
        const float size = side * (middle ? 1.15f : 0.95f);
        auto& place = Ui::Picture(stars, "place" + std::to_string(i), at, {size, size}, art.screens.resultStarEmpty);
        place.raycastTarget = false;
        // The filled star has the same spot and size as the empty place, so switching it off
        // leaves the empty one showing there.
        auto& star = Ui::Picture(stars, "star" + std::to_string(i), at, {size, size}, art.screens.resultStarFilled);
        star.raycastTarget = false;
        popup.Star[i] = &star.gameObject();
        star.gameObject().SetActive(false);
    }
    // This wording is fixed, while the limits come from GameData::TIMERATE in
    // PopupController::ShowPopUpModeArcade; a change to one has to be carried over to the other.
    Ui::Label(stars, "hint", {0, -l.Px(70)}, l.Px(600, 40), "Under 2 min: 3 stars, under 3 min: 2 stars", l.Font(26),
              Ui::SOFT_INK);
    stars.SetActive(false);
}

void BuildClassicFace(PopupController& popup, Platform::GameObject& body, const Ui::Layout& l, const Art::ArtSet& art) {
    auto& top = Ui::Object(body, "TopScore", {});
    popup.TopScore = &top;
    Ui::Label(top, "heading", {0, l.Px(270)}, l.Px(600, 50), "Best Times", l.Font(40), Ui::INK, true);
    const auto& plate = art.screens.bestTimes;
    const Vec2 plateSize = plate.Size();
    const Vec2 plateAt{0, l.Px(90)};
    auto& table = Ui::SlicedPicture(top, "plate", plateAt, plateSize, plate);
    const Art::BestTimesSpots spots = Art::BestTimesLayout(plate.Width(), plate.Height());
    // The text runs from textLeft, measured from the plate's centre, to the plate's right edge.
    // With a plate 600 wide and textLeft at -200 the label is 500 wide and centred at 50, so it
    // spans -200 to 300.
    const float textWidth = plateSize.x / 2 - spots.textLeft;
    for (int i = 0; i < 3; ++i) {
        // The dashes are what a row shows until a real time is written, since the controller skips
        // empty slots.
        popup.Top[i] = &Ui::Label(table, "top" + std::to_string(i + 1),
                                  {spots.textLeft + textWidth / 2, spots.rowY[i]}, {textWidth, spots.rowHeight},
                                  fmt::format("TOP {}   --:--", i + 1), l.Font(34), Ui::INK, true,
                                  Platform::TextAlign::Left);
    }
    popup.YourScore = &Ui::Label(top, "yourTime", {0, -l.Px(130)}, l.Px(600, 56), PopupController::YourTimeText(0),
                                 l.Font(40), Ui::INK, true);
    top.SetActive(false);
}

}  // namespace

PopupController& BuildResultPopup(Platform::GameObject& canvas, const Art::ArtSet& art) {
    const Ui::Layout l(Platform::Runtime::Get().app.ScreenSize());
    auto& panel = Ui::Group(canvas, "result");
    auto& root = panel.gameObject();
    auto& popup = root.AddComponent<PopupController>();
    popup.Alpha = &panel;
    // The backdrop reaches past the screen, so that it still covers it with the popup raised.
    const float raise = PopupController::SHOWN_AT.y;
    // On a screen 1000 high with a raise of 156, the backdrop spans -656 to 656 once the panel is
    // raised, and -812 to 500 with the panel at 0, so both positions are covered.
    Ui::Picture(root, "dim", {0, -raise}, {l.screen.x, l.screen.y + 2 * raise}, nullptr, Ui::DIM_COLOUR);

    const auto& picture = art.screens.resultPopup;
    const Vec2 size{static_cast<float>(picture.Width()), static_cast<float>(picture.Height())};
    // The panel is raised when shown; its body sits that much lower, so that it shows centred with its
    // ribbon on screen at every size.
    auto& body = Ui::SlicedPicture(root, "Panel", {0, -raise}, size, picture);
    popup.Panel = &body;
    const auto& ribbon = art.screens.ribbon;
    const Vec2 ribbonSize = ribbon.Size();
    // Centred on the body's top edge, so half of the ribbon stands above the panel.
    auto& band = Ui::SlicedPicture(body, "ribbon", {0, size.y / 2}, ribbonSize, ribbon);
    Ui::Label(band, "title", {0, Art::RibbonRise(ribbon.Height())}, {ribbonSize.x, Art::RibbonBand(ribbon.Height())},
              "You Win!", l.Font(48), Ui::TITLE_INK, true);

    BuildArcadeFace(popup, body, l, art);
    BuildClassicFace(popup, body, l, art);

    auto retry = Ui::Button(body, "result.retry", {-l.Px(150), l.Px(BUTTON_Y)}, l.Px(260, 100),
                            Ui::ButtonOf(art, Art::ButtonStyle::Orange), Ui::IconOf(art, Art::Icon::Retry), "Retry",
                            l.Font(28));
    retry.button->AddListener([&popup] { popup.OnButtonRetryClick(); });
    popup.Retry = retry.button;
    auto next = Ui::Button(body, "result.next", {l.Px(150), l.Px(BUTTON_Y)}, l.Px(260, 100),
                           Ui::ButtonOf(art, Art::ButtonStyle::Green), Ui::IconOf(art, Art::Icon::Next), "Next",
                           l.Font(28));
    next.button->AddListener([&popup] { popup.OnButtonNextClick(); });
    popup.Next = &next.button->gameObject();
    // Has to equal the x given to Next above: the controller moves the button to 0 for the classic
    // face and back to this value for the arcade one.
    popup.NextBesideRetryX = l.Px(150);
    // Centred at -220 and 80 high, it ends at -260, 20 design pixels above the top of Retry and
    // Next at -280.
    auto replay = Ui::Button(body, "result.replay", {0, l.Px(BUTTON_Y + 110)}, l.Px(300, 80),
                             Ui::ButtonOf(art, Art::ButtonStyle::Blue), nullptr, "Replay this deal", l.Font(28));
    replay.button->AddListener([&popup] { popup.OnButtonReplayClick(); });
    HidePanel(&panel);
    return popup;
}

}  // namespace Screens
