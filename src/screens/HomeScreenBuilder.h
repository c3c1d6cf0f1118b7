// Builds the home screen: the title over the felt and the buttons Arcade, Classic, Settings and Rate us.
#pragma once

#include "art/ArtSet.h"
#include "platform/GameObject.h"

class HomeController;

namespace Screens {

// The panel "home" under `canvas`, its controller on an object of its own; the panel starts hidden.
HomeController& BuildHomeScreen(Platform::GameObject& canvas, const Art::ArtSet& art);

}  // namespace Screens
