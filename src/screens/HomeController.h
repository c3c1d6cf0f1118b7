// The home screen: Arcade, Classic, Settings and Rate us.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Panel.h"
#include "platform/Routine.h"

class HomeController : public Platform::Component {
public:
    static inline HomeController* instance = nullptr;

    Platform::Panel* Alpha = nullptr;  // when not set: the panel on the same object
    bool isPlayGame = false;           // the home screen was opened from the play screen
    std::string RateURL;               // the app's store page, copied at start
    // Continue, shown while a game saved by an earlier run waits and none is played in this one.
    Platform::GameObject* ContinueButton = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowHome(bool isplay);
    void HideHome();
    void OnButtonArcadeClick();
    void OnButtonClassisClick();
    void ButtonSettingClick();
    void OnButtonRateUSClick();
    void OnButtonStatsClick();
    void OnButtonContinueClick();
    // Whether another app is installed; a desktop has no package manager to ask.
    bool CheckAppInstallation(const std::string& bundleId) const;
    Platform::Routine WaitNewGame();
};
