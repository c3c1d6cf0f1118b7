// Builds the exit dialog: "Exit game?" with Yes and No over a dimmed screen.
#pragma once

#include "art/ArtSet.h"
#include "platform/GameObject.h"

class ExitController;

namespace Screens {

// The object "exit" under `canvas`, with the ExitController on it (it hides itself when created).
ExitController& BuildExitDialog(Platform::GameObject& canvas, const Art::ArtSet& art);

}  // namespace Screens
