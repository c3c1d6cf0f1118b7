// The shared look of every screen and overlay: a design screen 800 pixels wide scaled to the real
// width, the palette, and builders for the pieces that several screens have (a dimmed popup with a
// title, a row of buttons).
#pragma once

#include <algorithm>
#include <string>

#include "art/ArtSet.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Panel.h"
#include "ui/UiBuilder.h"

namespace Ui {

inline constexpr float DESIGN_WIDTH = 800;

inline constexpr Platform::Color BAR_COLOUR = Platform::Color::Hex(0x0B2A1A, 0.72f);
inline constexpr Platform::Color DIM_COLOUR = Platform::Color::Hex(0x000000, 0.6f);
inline constexpr Platform::Color INK = Platform::Color::Hex(0x233042);
inline constexpr Platform::Color SOFT_INK = Platform::Color::Hex(0x5A6678);
inline constexpr Platform::Color TITLE_INK = Platform::Color::Hex(0xFFFFFF);
inline constexpr Platform::Color GOLD_INK = Platform::Color::Hex(0xF6C945);

// Pixel sizes of one screen: design pixels (of an 800-pixel-wide screen) scaled to the real width.
struct Layout {
    float u = 1;            // pixels per design pixel
    Platform::Vec2 screen;  // pixels
    explicit Layout(Platform::Vec2 screenSize) : u(screenSize.x / DESIGN_WIDTH), screen(screenSize) {}
    float Px(float design) const { return design * u; }
    Platform::Vec2 Px(float w, float h) const { return {w * u, h * u}; }
    int Font(float design) const { return std::max(8, static_cast<int>(design * u + 0.5f)); }
    float Top() const { return screen.y / 2; }
    float Bottom() const { return -screen.y / 2; }
    float Left() const { return -screen.x / 2; }
    float Right() const { return screen.x / 2; }
};

inline const Platform::ImagePtr& IconOf(const Art::ArtSet& art, Art::Icon icon) {
    return art.icons[static_cast<size_t>(icon)];
}
inline const Art::SlicedImage& ButtonOf(const Art::ArtSet& art, Art::ButtonStyle style) {
    return art.buttons[static_cast<size_t>(style)];
}

// A full-screen group with a dimmed backdrop that catches every touch behind it.
Platform::Panel& DimmedGroup(Platform::GameObject& parent, const std::string& panelName, const Layout& l);

// The felt under a dimmed veil, over the whole screen: the backdrop of the menu screens.
void MenuBackdrop(Platform::GameObject& parent, const Layout& l, const Art::ArtSet& art);

// The popup picture as a panel of `size` pixels at `at`, with `title` in its header band; returns the panel.
Platform::GameObject& TitledPanel(Platform::GameObject& parent, Platform::Vec2 at, Platform::Vec2 size,
                                  const Art::ArtSet& art, const std::string& title, int fontSize);

// A dimmed backdrop with a popup panel of `size` design pixels and a title in its header band;
// returns the panel's body (its parent is the group, which starts inactive when `startHidden`).
Platform::GameObject& Popup(Platform::GameObject& parent, const std::string& name, const Layout& l,
                            const Art::ArtSet& art, const std::string& title, Platform::Vec2 size = {680, 560},
                            bool startHidden = true);

// A wide captioned button on a coloured face.
ButtonParts WideButton(Platform::GameObject& parent, const std::string& controlName, Platform::Vec2 at,
                       const Layout& l, const Art::ArtSet& art, Art::ButtonStyle style, const std::string& caption,
                       Platform::Vec2 designSize = {260, 92});

}  // namespace Ui
