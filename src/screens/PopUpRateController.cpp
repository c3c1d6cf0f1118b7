// STUB: to be implemented
#include "screens/PopUpRateController.h"

void PopUpRateController::Start() {}
void PopUpRateController::ShowPopUpRate() {}
void PopUpRateController::HidePopUpRate() {}
void PopUpRateController::OnButtonRateClick() {}
void PopUpRateController::OnButtonNotNowClick() {}
