#include "screens/ExitController.h"

#include "platform/Runtime.h"

void ExitController::ShowExit() { Open(); }

void ExitController::HideExit() { Close(); }

void ExitController::ButtonNo() { Close(); }

// The app loop saves the preference store on its way out.
void ExitController::ButtonYes() { Platform::Runtime::Get().app.Quit(); }
