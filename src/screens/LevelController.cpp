// STUB: to be implemented
#include "screens/LevelController.h"

void LevelController::InitData(MapDataPtr, int) {}
void LevelController::OnThisLevelClick() {}
