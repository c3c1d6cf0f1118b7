// STUB: to be implemented
#include "screens/CardPackController.h"

void CardPackController::Start() {}
void CardPackController::ShowCardPack(bool) {}
void CardPackController::HideCardPack() {}
void CardPackController::InitCardBack() {}
void CardPackController::OnCardBackClick(Platform::GameObject*) {}
void CardPackController::OnBackClick() {}
