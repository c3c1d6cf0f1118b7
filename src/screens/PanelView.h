// The one show/hide convention of screens: a shown panel is opaque, catches touches and sits at its
// place; a hidden one is transparent, lets touches through and is parked far off screen. A screen
// counts as visible when its opacity is exactly 1.
#pragma once

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Panel.h"

namespace Screens {

inline constexpr Platform::Vec3 PANEL_HIDDEN_AT{10000, 10000, 0};

inline void ShowPanel(Platform::Panel* panel, Platform::Vec3 at = {0, 0, 0}) {
    if (!panel) return;
    panel->alpha = 1;
    panel->catchTouches = true;
    panel->gameObject().SetLocalPosition(at);
}

inline void HidePanel(Platform::Panel* panel) {
    if (!panel) return;
    panel->alpha = 0;
    panel->catchTouches = false;
    panel->gameObject().SetLocalPosition(PANEL_HIDDEN_AT);
}

inline bool IsShown(const Platform::Panel* panel) { return panel && panel->alpha == 1; }

}  // namespace Screens
