// Builds the arcade level map: two pages of level buttons, Back and Like, the swipe arrows and the
// mini map, wired to a MapController.
#pragma once

#include "art/ArtSet.h"
#include "platform/GameObject.h"
#include "screens/GameSettings.h"

class MapController;

namespace Screens {

// `canvas` is the UI root; `mapNumber` the number of page markers to make (the root's MapNumber).
MapController& BuildMapScreen(Platform::GameObject& canvas, const Art::ArtSet& art,
                              int mapNumber = GameSettings{}.MapNumber);

}  // namespace Screens
