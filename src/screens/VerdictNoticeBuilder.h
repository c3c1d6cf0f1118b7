// Builds the verdict notice over the play screen: its message, Rewind and Close.
#pragma once

#include "art/ArtSet.h"
#include "platform/GameObject.h"

class PlayGameController;
class VerdictNotice;

namespace Screens {

VerdictNotice& BuildVerdictNotice(Platform::GameObject& parent, const Art::ArtSet& art, PlayGameController& play);

}  // namespace Screens
