// Where the simulated ads appear: one canvas above the game's that survives scene changes, made in the
// current world the first time an ad needs it, with a layer for the banner under a layer for the
// full-screen ads. Panels follow the game's convention: opacity 1 shown, 0 hidden.
#pragma once

#include <functional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Panel.h"
#include "ui/Layout.h"

namespace AdSim {

inline constexpr const char* OVERLAY_CANVAS = "AdOverlay";
inline constexpr int OVERLAY_SORT_ORDER = 100;  // above every canvas of the game

enum class OverlayLayer { Banner, FullScreen };

// Builds a panel's content under its object, at the current screen's layout.
using PanelBuilder = std::function<void(Platform::GameObject& panel, const Ui::Layout& l)>;

// The layout of the current screen, which the panels are built at.
Ui::Layout CurrentLayout();

// The panel `name` on `layer`, built (hidden) by `build` the first time it is asked for.
Platform::Panel& OverlayPanel(OverlayLayer layer, const std::string& name, const PanelBuilder& build);
// The panel if it has been built in the current world, else none.
Platform::Panel* FindOverlayPanel(const std::string& name);
// Destroys the panel, if it is there, so that no button is left calling a simulator that is gone.
void DestroyOverlayPanel(const std::string& name);

void SetPanelShown(Platform::Panel& panel, bool shown);
bool PanelShown(const Platform::Panel* panel);

}  // namespace AdSim
