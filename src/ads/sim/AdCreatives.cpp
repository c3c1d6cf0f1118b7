/*
 * Draws the simulated ads: two full-screen ones and a banner strip. For a full-screen ad, the
 * small pictures can be painted ahead on a worker thread, PicturesFor waits for them or paints
 * them itself, and BuildFullScreen lays them out on a panel. The large product picture is not
 * among them and is painted separately for each build. The banner paints its own pictures while it
 * is built. Touches reach the caller through the listeners in AdActions.
 */
#include "ads/sim/AdCreatives.h"

#include <algorithm>
#include <string>
#include <utility>

#include "art/AdArt.h"
#include "art/UiArt.h"
#include "ui/Banner.h"
#include "ui/SlicedPicture.h"
#include "ui/UiBuilder.h"
#include "ui/WorkerPicture.h"

namespace AdSim {

namespace {

using Platform::Color;
using Platform::Vec2;

// The design column of a full-screen ad: 800 x 1280 design pixels, fitted to the screen.
constexpr float COLUMN_HEIGHT = 1280;

// What distinguishes one full-screen ad from the other.
struct FullScreenLook {
    Color backdrop;
    Art::AdProduct product;
    const char* title;
    const char* tagline;
    const char* rating;
    const char* action;  // the call to action on the button under the picture
    Art::ButtonStyle actionStyle;
    Color ink;
    Color softInk;
    const char* clickControl;
    const char* closeControl;
    const char* closeCaption;  // empty: a round close button with a cross
};

// Pixels of the design column: a scale that fits both its width and its height, and heights measured
// from the column's top turned into offsets from the screen's centre (y up).
struct Column {
    // The smaller scale wins, so the column fits both ways: with l.u at 1.35 on a screen 1280
    // high, k is 1.
    float k;
    explicit Column(const Ui::Layout& l) : k(std::min(l.u, l.screen.y / COLUMN_HEIGHT)) {}
    float Px(float design) const { return design * k; }
    Vec2 Px(float w, float h) const { return {w * k, h * k}; }
    // The column's middle is the origin: a design height of 0 gives 640k, 640 gives 0 and 1200
    // gives -560k.
    float FromTop(float design) const { return (COLUMN_HEIGHT / 2 - design) * k; }
    int Font(float design) const { return std::max(8, static_cast<int>(design * k + 0.5f)); }
};

// Rounds to the nearest whole pixel but never below 1, so a tiny screen still yields a picture
// that can be painted: 52.5 becomes 53 and 0.2 becomes 1.
int Pixels(float v) { return std::max(1, static_cast<int>(v + 0.5f)); }

// A button face drawn at the whole pixels nearest `size` and held sliced; it is shown at its own size.
Art::SlicedImage SlicedButton(Vec2 size, Art::ButtonStyle style) {
    return Art::Slice(*Art::ButtonBackground(Pixels(size.x), Pixels(size.y), style));
}

// The "Advertisement" badge: a yellow pill with dark lettering.
void Badge(Platform::GameObject& parent, Vec2 at, Vec2 size, Platform::ImagePtr pill, const std::string& text,
           int fontSize) {
    auto& image = Ui::Picture(parent, "badge", at, size, std::move(pill));
    // Lets touches pass the pill, which in the banner lies on top of the clickable strip.
    image.raycastTarget = false;
    Ui::Label(image.gameObject(), "badge.text", {}, size, text, fontSize, Color::Hex(0x2B2100), true);
}

// Any value other than Interstitial gets the app-open look. Painting and building both read their
// look from here, so the pictures must have been painted for the same ad.
FullScreenLook LookOf(FullScreenAd ad) {
    if (ad == FullScreenAd::Interstitial)
        return {Color::Hex(0x10151F), Art::AdProduct::GemGarden, "Gem Garden", "Match gems. Grow your garden.",
                "\u2605\u2605\u2605\u2605\u2605  4.8  \u00B7  Free", "PLAY FREE", Art::ButtonStyle::Green,
                Ui::TITLE_INK, Color::Hex(0xC9D3E0), INTERSTITIAL_CLICK, INTERSTITIAL_CLOSE, ""};
    return {Color::Hex(0xF3F5F9), Art::AdProduct::SkyTrip, "SkyTrip", "Plan your next adventure today.",
            "\u2605\u2605\u2605\u2605\u2606  4.5  \u00B7  Travel", "GET THE APP", Art::ButtonStyle::Blue,
            Ui::INK, Ui::SOFT_INK, APP_OPEN_CLICK, APP_OPEN_CLOSE, "Continue to app \u203A"};
}

// Design sizes of the full-screen ad's pieces.
constexpr float BADGE_W = 250, BADGE_H = 52;
constexpr float CLOSE_SIDE = 88;
constexpr float CLOSE_W = 330, CLOSE_H = 84;
constexpr float ICON_SIDE = 120;
constexpr float ACTION_W = 480, ACTION_H = 110;
constexpr float PICTURE_W = 720, PICTURE_H = 700;

// Fills either closeDisc or closeFace, never both, and CloseButton picks its shape by which one is
// there. It may run on a worker thread, so it works from copies of its arguments alone.
FullScreenPictures Paint(FullScreenAd ad, Vec2 screen) {
    const Ui::Layout l(screen);
    const Column c(l);
    const FullScreenLook look = LookOf(ad);
    FullScreenPictures p;
    // Kept so that PicturesFor can tell when the screen has changed size since the painting.
    p.screen = screen;
    p.badge = Art::AdBadge(Pixels(c.Px(BADGE_W)), Pixels(c.Px(BADGE_H)));
    if (*look.closeCaption == '\0')
        p.closeDisc = Art::AdCloseDisc(Pixels(c.Px(CLOSE_SIDE)));
    else
        p.closeFace = SlicedButton(c.Px(CLOSE_W, CLOSE_H), Art::ButtonStyle::Grey);
    p.icon = Art::AdProductIcon(Pixels(c.Px(ICON_SIDE)), look.product);
    p.actionFace = SlicedButton(c.Px(ACTION_W, ACTION_H), look.actionStyle);
    return p;
}

void CloseButton(Platform::GameObject& panel, const Ui::Layout& l, const Column& c, const FullScreenLook& look,
                 const FullScreenPictures& pictures, const AdActions& actions) {
    // Measured from the screen's edges, not the column's. The round button's centre lies 70 in
    // from the right with a half-width of 44, leaving a gap of 26; the captioned one leaves 24.
    const float top = l.Top() - c.Px(64);
    Ui::ButtonParts close;
    if (pictures.closeDisc) {
        const float side = c.Px(CLOSE_SIDE);
        close = Ui::Button(panel, look.closeControl, {l.Right() - c.Px(70), top}, {side, side}, pictures.closeDisc,
                           nullptr, "", 0);
    } else {
        const Art::SlicedImage& face = pictures.closeFace;
        close = Ui::Button(panel, look.closeControl, {l.Right() - face.Size().x / 2 - c.Px(24), top}, face.Size(),
                           face, nullptr, look.closeCaption, c.Font(30));
    }
    close.button->AddListener(actions.close);
}

// The picture, the product's name and pitch and the call to action: one area that counts as a click.
void Creative(Platform::GameObject& panel, const Column& c, const FullScreenLook& look,
              const FullScreenPictures& pictures, const AdActions& actions) {
    // In design pixels from the column's top: 1070 high with its centre at 665, which puts the
    // area 25k below the middle of the screen.
    const float top = 130, bottom = 1200;
    auto click = Ui::Button(panel, look.clickControl, {0, c.FromTop((top + bottom) / 2)}, c.Px(740, bottom - top),
                            nullptr, nullptr, "", 0);
    click.button->AddListener(actions.click);
    auto& area = click.button->gameObject();
    const float centre = (top + bottom) / 2;
    // Children are placed relative to the area's centre, so 930 from the top becomes (665 - 930)k
    // = -265k.
    auto at = [&](float fromTop) { return Vec2{0, c.FromTop(fromTop) - c.FromTop(centre)}; };
    // The biggest picture by far: painted anew at each show, beside the main thread, and let go of with
    // the panel when the ad closes.
    const Vec2 picture = c.Px(PICTURE_W, PICTURE_H);
    const Vec2 held = HeldPictureSize(picture);
    // The lambda copies the sizes and the product, since it may run after this function's locals
    // are gone. The centre at 490 and the height of 700 make the picture span 140 to 840.
    Ui::PictureFromWorker(area, "picture", at(top + 10 + 350), picture,
                          [w = Pixels(held.x), h = Pixels(held.y), product = look.product] {
                              return Art::AdProductPicture(w, h, product);
                          });
    // The icon spans -320 to -200 across and the two labels beside it start at -190, which leaves
    // 10 design pixels between them.
    Ui::Picture(area, "icon", {-c.Px(260), at(930).y}, c.Px(ICON_SIDE, ICON_SIDE), pictures.icon);
    Ui::Label(area, "title", {c.Px(70), at(905).y}, c.Px(520, 80), look.title, c.Font(60), look.ink, true,
              Platform::TextAlign::Left);
    Ui::Label(area, "rating", {c.Px(70), at(962).y}, c.Px(520, 44), look.rating, c.Font(30), Ui::GOLD_INK, true,
              Platform::TextAlign::Left);
    Ui::Label(area, "tagline", at(1035), c.Px(720, 50), look.tagline, c.Font(34), look.softInk);
    const Art::SlicedImage& face = pictures.actionFace;
    auto& button = Ui::SlicedPicture(area, "action", at(1130), face.Size(), face);
    Ui::Label(button, "action.text", {0, c.Px(4)}, c.Px(ACTION_W, ACTION_H), look.action, c.Font(40), Ui::TITLE_INK,
              true);
}

}  // namespace

// Keeps the proportions and never exceeds the shown size: a picture no wider than
// PICTURE_HELD_MIN_WIDTH is held at full size. The shown width must be above zero, because the
// ratio divides by it.
Vec2 HeldPictureSize(Vec2 shown) {
    const float width = std::min(shown.x, std::max(shown.x * PICTURE_HELD_SCALE, PICTURE_HELD_MIN_WIDTH));
    return shown * (width / shown.x);
}

FullScreenPicturesFuture PaintFullScreenPictures(FullScreenAd ad, const Ui::Layout& l) {
    // The async policy starts the work at once instead of at the first get. Only the screen size
    // is copied, so the layout need not outlive the call. Letting go of the last copy of this
    // future blocks until the painting is done.
    return std::async(std::launch::async, Paint, ad, l.screen).share();
}

// The result refers into the state held by the future, so it is valid only while that future or a
// copy of it keeps the state. The ad is not compared, so each full-screen ad needs a future of its
// own.
const FullScreenPictures& PicturesFor(FullScreenAd ad, const Ui::Layout& l, FullScreenPicturesFuture& painting) {
    // get waits for a painting still under way, even one that then turns out to have the wrong
    // size.
    if (!painting.valid() || painting.get().screen != l.screen) {
        // Painted on the calling thread and wrapped as a finished future, so the next call with
        // the same screen size returns it at once.
        std::promise<FullScreenPictures> now;
        now.set_value(Paint(ad, l.screen));
        painting = now.get_future().share();
    }
    return painting.get();
}

// The pictures must match both the ad and the layout's screen, as PicturesFor ensures for the
// size. The badge and close button hang from the screen's top corners while the creative stays in
// the centred column, so on a taller screen they move apart.
void BuildFullScreen(Platform::GameObject& panel, const Ui::Layout& l, FullScreenAd ad,
                     const FullScreenPictures& pictures, const AdActions& actions) {
    const Column c(l);
    const FullScreenLook look = LookOf(ad);
    // Opaque and screen-sized: nothing of the game shows through or can be touched behind the ad.
    Ui::Picture(panel, "backdrop", {}, l.screen, nullptr, look.backdrop);
    Creative(panel, c, look, pictures, actions);
    const Vec2 badge = c.Px(BADGE_W, BADGE_H);
    Badge(panel, {l.Left() + badge.x / 2 + c.Px(24), l.Top() - c.Px(64)}, badge, pictures.badge, "Advertisement",
          c.Font(28));
    CloseButton(panel, l, c, look, pictures, actions);
}

void BuildBanner(Platform::GameObject& panel, const Ui::Layout& l, const AdActions& actions) {
    const float h = l.Px(Ui::BANNER_HEIGHT);
    const Vec2 size{l.screen.x, h};
    // Puts the strip's centre half its height above the screen's bottom edge. The panel stays
    // centred across, so the children can use the screen's left and right edges directly as x
    // offsets.
    panel.SetLocalPosition({0, l.Bottom() + h / 2, 0});
    auto strip = Ui::Button(panel, BANNER_CLICK, {}, size, Art::Slice(*Art::AdBannerStrip(Pixels(size.x), Pixels(size.y))),
                            nullptr, "", 0);
    strip.button->AddListener(actions.click);
    auto& o = strip.button->gameObject();
    // At a height of 100 the icon is 74, leaving 13 above and below.
    const float icon = h * 0.74f;
    const float iconX = l.Left() + l.Px(28) + icon / 2;
    Ui::Picture(o, "icon", {iconX, 0}, {icon, icon}, Art::AdProductIcon(Pixels(icon), Art::AdProduct::GemGarden));
    // Positions name centres, so the text's left edge is found first, 18 past the icon, and half
    // the width is then added.
    const float textLeft = iconX + icon / 2 + l.Px(18);
    const float textWidth = l.screen.x * 0.5f;
    const float textX = textLeft + textWidth / 2;
    Ui::Label(o, "title", {textX, h * 0.17f}, {textWidth, h * 0.4f}, "Gem Garden", l.Font(32), Ui::INK, true,
              Platform::TextAlign::Left);
    Ui::Label(o, "tagline", {textX, -h * 0.2f}, {textWidth, h * 0.34f}, "Match gems. Grow your garden.", l.Font(24),
              Ui::SOFT_INK, false, Platform::TextAlign::Left);
    const Vec2 action = l.Px(170, 64);
    const Art::SlicedImage face = SlicedButton(action, Art::ButtonStyle::Green);
    auto& button = Ui::SlicedPicture(o, "action", {l.Right() - l.Px(24) - action.x / 2, 0}, face.Size(), face);
    Ui::Label(button, "action.text", {0, l.Px(2)}, action, "PLAY", l.Font(28), Ui::TITLE_INK, true);
    const Vec2 badge = l.Px(48, 28);
    // Half the badge's size plus 4 from each edge tucks it into the strip's top left corner.
    Badge(o, {l.Left() + badge.x / 2 + l.Px(4), h / 2 - badge.y / 2 - l.Px(4)}, badge,
          Art::AdBadge(Pixels(badge.x), Pixels(badge.y)), "Ad", l.Font(19));
}

}  // namespace AdSim
