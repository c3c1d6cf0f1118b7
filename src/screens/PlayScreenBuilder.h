// Builds the play screen's UI: the top bar with the counters, the button bar, the auto-finish and lose
// popups and the waiting overlay, wired to a PlayGameController.
#pragma once

#include "art/ArtSet.h"
#include "platform/GameObject.h"

class PlayGameController;

namespace Screens {

// `canvas` is the UI root; `play` the controller to wire (on an object of its own).
void BuildPlayScreen(Platform::GameObject& canvas, const Art::ArtSet& art, PlayGameController& play);

}  // namespace Screens
