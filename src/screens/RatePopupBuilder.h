// Builds the rate popup: five stars, a request for a rating, Rate and Not now.
#pragma once

#include "art/ArtSet.h"
#include "platform/GameObject.h"

class PopUpRateController;

namespace Screens {

// The panel "rate" under `canvas`, hidden, its controller on an object of its own. Build it over the
// result popup.
PopUpRateController& BuildRatePopup(Platform::GameObject& canvas, const Art::ArtSet& art);

}  // namespace Screens
