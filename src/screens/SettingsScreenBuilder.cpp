/*
 * Lays out the settings screen and connects it to a new SettingController. BuildSettingsScreen
 * makes the panel and then fills its card row by row from the top, giving the controller each
 * image it must change later and each button a listener that calls it. Positions are design pixels
 * turned into screen pixels by Ui::Layout. Marks, sound picture and card preview start with
 * stand-by art; the controller's Check methods, run by ShowSetting, put in the real choices.
 */
#include "screens/SettingsScreenBuilder.h"

#include "art/ScreenArt.h"
#include "platform/Runtime.h"
#include "screens/PanelView.h"
#include "screens/SettingController.h"
#include "ui/Layout.h"
#include "ui/SlicedPicture.h"
#include "ui/TitleBackdrop.h"

namespace Screens {

namespace {

using Platform::Vec2;

// Design pixels from the card's centre.
constexpr Vec2 CARD{680, 900};
constexpr float ROW_LEFT = -280;  // where the row labels begin
// Heights grow upwards, so the card reaches from 450 down to -450. Rows have to stay clear of the
// Back button: the lowest option ends at -250 - 35 = -285 and Back begins at -360 + 48 = -312.
constexpr float DRAW_Y = 235;
constexpr float SOUND_Y = 110;
constexpr float BACKS_Y = -55;
constexpr float WINNABLE_Y = -250;

// The picture's own pixel size, used without scaling by the layout. The image must not be null.
Vec2 SizeOf(const Platform::ImagePtr& image) {
    return {static_cast<float>(image->Width()), static_cast<float>(image->Height())};
}

Platform::UiText& RowLabel(Platform::GameObject& card, const Ui::Layout& l, float y, const std::string& text) {
    // Positions are centres, so half the width of 220 is added: the centre at -170 puts the left
    // edge at ROW_LEFT.
    return Ui::Label(card, "label", {l.Px(ROW_LEFT + 110), l.Px(y)}, l.Px(220, 50), text, l.Font(34), Ui::INK, true,
                     Platform::TextAlign::Left);
}

// Both point at parts of the scene: the button to attach a listener, the mark for the controller
// to switch between Checked and Uncheck.
struct Option {
    Platform::UiButton* button;
    Platform::UiImage* mark;
};

// One check option `width` design pixels wide: a check mark and its caption, pressable as a whole.
Option CheckOption(Platform::GameObject& card, const Ui::Layout& l, const Art::ArtSet& art, const std::string& control,
                   float x, float y, const std::string& caption, float width = 190) {
    auto parts = Ui::Button(card, control, {l.Px(x), l.Px(y)}, l.Px(width, 70), nullptr, nullptr, "", 0);
    const float mark = l.Px(54);
    // Keeps the mark at the left end whatever the width. At 190 its centre is at -62, so it covers
    // -89 to -35, and the caption, 120 wide around 30, covers -30 to 90.
    auto& check = Ui::Picture(parts.button->gameObject(), "mark", {-l.Px(width / 2 - 33), 0}, {mark, mark},
                              Ui::IconOf(art, Art::Icon::Unchecked));
    // Otherwise the mark would take the press meant for the button beneath it.
    check.raycastTarget = false;
    Ui::Label(parts.button->gameObject(), "caption", {l.Px(30), 0}, l.Px(width - 70, 44), caption, l.Font(32), Ui::INK,
              true, Platform::TextAlign::Left);
    return {parts.button, &check};
}

}  // namespace

SettingController& BuildSettingsScreen(Platform::GameObject& canvas, const Art::ArtSet& art) {
    const Ui::Layout l(Platform::Runtime::Get().app.ScreenSize());
    auto& panel = Ui::Group(canvas, "settings");
    auto& root = panel.gameObject();
    // The listeners below hold a reference to this controller, so it has to live as long as the
    // buttons do.
    auto& settings = canvas.world().Create("SettingController").AddComponent<SettingController>();
    settings.Setting = &panel;

    Ui::MenuBackdrop(root, l, art);
    auto& card = Ui::TitledPanel(root, {0, l.Px(40)}, l.Px(CARD.x, CARD.y), art, "Settings", l.Font(44));

    RowLabel(card, l, DRAW_Y, "Draw");
    // Both pictures must be set before the panel is first shown, because CheckUiMode and
    // CheckWinnable choose between them.
    settings.Checked = Ui::IconOf(art, Art::Icon::Checked);
    settings.Uncheck = Ui::IconOf(art, Art::Icon::Unchecked);
    const Option one = CheckOption(card, l, art, "settings.draw1", 0, DRAW_Y, "1 card");
    // Options of width 190 centred at 0 and 190 meet at 95 without overlapping, and the second
    // ends at 285, inside the card's half width of 340.
    const Option three = CheckOption(card, l, art, "settings.draw3", 190, DRAW_Y, "3 cards");
    settings.OneDraw = one.mark;
    settings.ThreeDraw = three.mark;
    one.button->AddListener([&settings] { settings.SettingMode(true); });
    three.button->AddListener([&settings] { settings.SettingMode(false); });

    RowLabel(card, l, SOUND_Y, "Sound");
    settings.SoundOn = art.screens.soundOn;
    settings.SoundOff = art.screens.soundOff;
    // The button is sized after the picture for sound on; CheckSound then swaps the picture in the
    // same background.
    auto sound = Ui::Button(card, "settings.sound", {l.Px(150), l.Px(SOUND_Y)}, SizeOf(art.screens.soundOn),
                            art.screens.soundOn, nullptr, "", 0);
    settings.SoundBtn = sound.background;
    sound.button->AddListener([&settings] { settings.OnSoundClick(); });

    RowLabel(card, l, BACKS_Y, "Card back");
    settings.CardBack = art.screens.backs;
    auto& frame = Ui::SlicedPicture(card, "preview", {l.Px(20), l.Px(BACKS_Y)}, art.screens.backFrame.Size(),
                                    art.screens.backFrame);
    // Needs at least one card back in the art. The first one sets the size and is shown until
    // CheckCardBack puts in the chosen one.
    settings.CardBackImg = &Ui::Picture(frame, "back", {}, SizeOf(art.screens.backs[0]), art.screens.backs[0]);
    auto packs = Ui::Button(card, "settings.cardpacks", {l.Px(200), l.Px(BACKS_Y)}, l.Px(170, 150),
                            Ui::ButtonOf(art, Art::ButtonStyle::Blue), Ui::IconOf(art, Art::Icon::CardBacks), "Change",
                            l.Font(26));
    packs.button->AddListener([&settings] { settings.OnCardPacksClick(); });

    // A width of 560 around 0 begins at -280, in line with the row labels.
    const Option winnable = CheckOption(card, l, art, "settings.winnable", 0, WINNABLE_Y, "Winnable deals only", 560);
    settings.WinnableMark = winnable.mark;
    winnable.button->AddListener([&settings] { settings.OnWinnableClick(); });

    // The centre lies 90 above the card's lower edge: -(900 / 2 - 90) = -360.
    auto back = Ui::Button(card, "settings.back", {0, -l.Px(CARD.y / 2 - 90)}, l.Px(300, 96),
                           Ui::ButtonOf(art, Art::ButtonStyle::Green), Ui::IconOf(art, Art::Icon::Back), "Back",
                           l.Font(30));
    back.button->AddListener([&settings] { settings.OnBackClick(); });
    // The panel is hidden directly and not through HideSetting, so building the screen leaves
    // Config::IsClickCard alone.
    HidePanel(&panel);
    return settings;
}

}  // namespace Screens
