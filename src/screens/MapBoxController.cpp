// STUB: to be implemented
#include "screens/MapBoxController.h"

void MapBoxController::Start() {}
void MapBoxController::InitData(int, const MapDataList&) {}
