// The table's sizes from the screen: card size and scale in world units, the steps of stacked and
// fanned cards. The start-up sizing runs it once; tests and benchmarks run it for a reference screen.
#pragma once

#include "platform/Math.h"

// `screen` in pixels; `card` the card picture's size in world units; `templateScale` the card
// template's x scale. Writes GameData's screen and card values, in the order the layout needs them.
void SizeTable(Platform::Vec2 screen, Platform::Vec2 card, float templateScale);

// The reference layout: an 800 x 1280 screen and a 1.0 x 1.4 card at scale 1.
inline void SizeReferenceTable() { SizeTable({800, 1280}, {1.0f, 1.4f}, 1.0f); }
