#include "ui/Layout.h"

namespace Ui {

Platform::Panel& DimmedGroup(Platform::GameObject& parent, const std::string& panelName, const Layout& l) {
    auto& panel = Group(parent, panelName);
    Picture(panel.gameObject(), "dim", {}, l.screen, nullptr, DIM_COLOUR);  // swallows touches behind it
    return panel;
}

Platform::GameObject& Popup(Platform::GameObject& parent, const std::string& name, const Layout& l,
                            const Art::ArtSet& art, const std::string& title, Platform::Vec2 size, bool startHidden) {
    auto& root = DimmedGroup(parent, name, l).gameObject();
    const Platform::Vec2 px = l.Px(size.x, size.y);
    auto& body = Picture(root, "body", {0, 0}, px, art.popup).gameObject();
    // The popup picture is stretched to the body, and its header band with it.
    const Art::ArtSizes design;
    const float header = px.y * static_cast<float>(design.popupHeader) / static_cast<float>(design.popupHeight);
    Label(body, "title", {0, px.y / 2 - header / 2}, {px.x, header}, title, l.Font(40), TITLE_INK, true);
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
