// The exit dialog that the back key opens on the home screen; Yes quits.
#pragma once

#include "screens/BackKeyDialog.h"

class ExitController : public BackKeyDialog {
public:
    void ShowExit();
    void HideExit();
    void ButtonNo();
    void ButtonYes();
};
