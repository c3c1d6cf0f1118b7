// Builds the statistics screen: a table of the figures per mode and draw count, Back, and Reset with
// its confirmation.
#pragma once

#include "art/ArtSet.h"
#include "platform/GameObject.h"

class StatsController;

namespace Screens {

StatsController& BuildStatsScreen(Platform::GameObject& canvas, const Art::ArtSet& art);

}  // namespace Screens
