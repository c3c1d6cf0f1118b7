/*
 * Stacks pictures, sliced panels and labels from the other builders into the larger pieces that
 * screens share. Pieces added later under a parent lie over earlier ones, so backdrops are made
 * first. Popup joins the others: DimmedGroup gives the root, and TitledPanel puts the body on it.
 */
#include "ui/Layout.h"

#include "ui/SlicedPicture.h"

namespace Ui {

Platform::Panel& DimmedGroup(Platform::GameObject& parent, const std::string& panelName, const Layout& l) {
    auto& panel = Group(parent, panelName);
    Picture(panel.gameObject(), "dim", {}, l.screen, nullptr, DIM_COLOUR);  // swallows touches behind it
    return panel;
}

void MenuBackdrop(Platform::GameObject& parent, const Layout& l, const Art::ArtSet& art) {
    Picture(parent, "felt", {}, l.screen, art.felt);
    Picture(parent, "dim", {}, l.screen, nullptr, DIM_COLOUR);
}

Platform::GameObject& TitledPanel(Platform::GameObject& parent, Platform::Vec2 at, Platform::Vec2 size,
                                  const Art::ArtSet& art, const std::string& title, int fontSize) {
    auto& body = SlicedPicture(parent, "body", at, size, art.popup);
    // The popup picture is stretched to the body, and its header band with it.
    const Art::ArtSizes design;
    // A ratio rather than l.Px, because callers choose the height: if the header were a fifth of
    // the design height, a body 600 pixels tall would get a band of 120.
    const float header = size.y * static_cast<float>(design.popupHeader) / static_cast<float>(design.popupHeight);
    Label(body, "title", {0, size.y / 2 - header / 2}, {size.x, header}, title, fontSize, TITLE_INK, true);
    return body;
}

Platform::GameObject& Popup(Platform::GameObject& parent, const std::string& name, const Layout& l,
                            const Art::ArtSet& art, const std::string& title, Platform::Vec2 size, bool startHidden) {
    auto& root = DimmedGroup(parent, name, l).gameObject();
    // On a screen 400 pixels wide, 680 by 560 design pixels become 340 by 280 here.
    auto& body = TitledPanel(root, {0, 0}, l.Px(size.x, size.y), art, title, l.Font(40));
    // Hides the root, not the body, so the dim picture goes too and stops catching touches.
    if (startHidden) root.SetActive(false);
    return body;
}

ButtonParts WideButton(Platform::GameObject& parent, const std::string& controlName, Platform::Vec2 at,
                       const Layout& l, const Art::ArtSet& art, Art::ButtonStyle style, const std::string& caption,
                       Platform::Vec2 designSize) {
    return Button(parent, controlName, at, l.Px(designSize.x, designSize.y), ButtonOf(art, style), nullptr, caption,
                  l.Font(34));
}

}  // namespace Ui
