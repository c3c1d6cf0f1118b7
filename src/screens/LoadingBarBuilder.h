// Builds the main scene's one-second loading bar: the title over the felt and a bar.
#pragma once

#include "art/ArtSet.h"
#include "platform/GameObject.h"

class LoadingController;

namespace Screens {

// The panel "loading" under `canvas`, hidden until the root shows it; its controller on an object of
// its own. Build it after the screens it must cover.
LoadingController& BuildLoadingBar(Platform::GameObject& canvas, const Art::ArtSet& art);

}  // namespace Screens
