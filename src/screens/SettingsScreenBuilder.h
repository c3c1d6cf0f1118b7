// Builds the settings screen: draw one or three, the sound switch, the card-back preview with the way
// to the picker, and Back.
#pragma once

#include "art/ArtSet.h"
#include "platform/GameObject.h"

class SettingController;

namespace Screens {

SettingController& BuildSettingsScreen(Platform::GameObject& canvas, const Art::ArtSet& art);

}  // namespace Screens
