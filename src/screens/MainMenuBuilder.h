// Builds the main menu: an alternative home panel with Start and Settings, which the game never shows
// by itself.
#pragma once

#include "art/ArtSet.h"
#include "platform/GameObject.h"

class MainMenuController;

namespace Screens {

// The panel "mainmenu" under `canvas`, hidden, its controller on an object of its own.
MainMenuController& BuildMainMenu(Platform::GameObject& canvas, const Art::ArtSet& art);

}  // namespace Screens
