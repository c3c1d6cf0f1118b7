// An alternative home panel with Start and Settings; the game never shows it by itself.
#pragma once

#include "platform/Component.h"
#include "platform/Panel.h"

class MainMenuController : public Platform::Component {
public:
    Platform::Panel* HomeMenu = nullptr;

    void ShowHome();
    void HideHome();
    void OnStartGameClick();
    void OnSettingClick();
};
