// Lays the table out at once for a game taken up again: the model gets the saved position, and every
// card object its pile, place, face and depth as after a settled move.
#pragma once

#include "engine/SavedGame.h"

class Table;

// The game must have passed SavedGame::Check. Builds the cards first when no game has been played yet.
void RestoreTable(Table& table, const SavedGame& game);
