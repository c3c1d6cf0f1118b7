// STUB: to be implemented
#include "screens/MapController.h"

void MapController::Update() {}
void MapController::ShowMap() {}
void MapController::HideMap() {}
void MapController::InitData() {}
int MapController::CheckCurrentMap() const { return 1; }
void MapController::ShowMiniMap() {}
void MapController::OnChangeMapClick(bool) {}
void MapController::OnMoveComplete() {}
void MapController::NextLevel() {}
void MapController::OnBackClick() {}
void MapController::OnLikeClick() {}
void MapController::AddState(nlohmann::json&) const {}
