// Builds the result popup: a ribbon over the panel, the arcade face (level and three large stars) and
// the classic face (the best-times table and the player's time), with Retry and Next.
#pragma once

#include "art/ArtSet.h"
#include "platform/GameObject.h"

class PopupController;

namespace Screens {

PopupController& BuildResultPopup(Platform::GameObject& canvas, const Art::ArtSet& art);

}  // namespace Screens
