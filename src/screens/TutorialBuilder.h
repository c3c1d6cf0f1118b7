// Builds the tutorial: a card with the rules on one page and the controls on the other, OK to close.
#pragma once

#include "art/ArtSet.h"
#include "platform/GameObject.h"

class Tutorial;

namespace Screens {

// The object "tutorial" under `canvas`, with the Tutorial component on it (it hides itself when
// created). Build it over the play screen.
Tutorial& BuildTutorial(Platform::GameObject& canvas, const Art::ArtSet& art);

}  // namespace Screens
