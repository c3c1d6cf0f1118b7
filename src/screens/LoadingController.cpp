// STUB: to be implemented
#include "screens/LoadingController.h"

void LoadingController::ShowLoading() {}
void LoadingController::UpdateLoading(float) {}
void LoadingController::HideLoading() {}
