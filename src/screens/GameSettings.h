// The per-build settings the screens use, read and checked once by the app and handed to the scenes.
#pragma once

#include <string>

#include "ads/AdSettings.h"

namespace Screens {

struct GameSettings {
    int MapNumber = 5;               // arcade maps (at least 2)
    int LevelPerMap = 10;            // levels on each map (at least 1)
    int NumberLevelShowPopUp = 20;   // the rate popup follows wins of levels that are multiples of this
    std::string storeUrl = "https://play.google.com/store/apps/details?id=";  // completed with the identifier
    std::string appIdentifier = APP_IDENTIFIER;
    Ads::AdSettings ads;
    Ads::SimSettings sim;
};

}  // namespace Screens
