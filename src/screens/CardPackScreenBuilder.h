// Builds the card-back picker: a grid of every card back, a mark on the chosen one, and Back.
#pragma once

#include "art/ArtSet.h"
#include "platform/GameObject.h"

class CardPackController;

namespace Screens {

CardPackController& BuildCardPackScreen(Platform::GameObject& canvas, const Art::ArtSet& art);

}  // namespace Screens
