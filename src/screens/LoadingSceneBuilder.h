// Builds the whole first scene: the start-up bar under the game title, driven by LoadingScene, and the
// ads facade, which survives into the main scene.
#pragma once

#include "platform/World.h"

class LoadingScene;

namespace Screens {

LoadingScene& BuildLoadingScene(Platform::World& world);

}  // namespace Screens
