// The settings screen: draw one or three, sound on or off, and the way to the card-back picker.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/UiImage.h"

class SettingController : public Platform::Component {
public:
    Platform::Panel* Setting = nullptr;
    Platform::UiImage* SoundBtn = nullptr;
    Platform::ImagePtr SoundOn, SoundOff;
    Platform::UiImage* OneDraw = nullptr;
    Platform::UiImage* ThreeDraw = nullptr;
    Platform::ImagePtr Checked, Uncheck;
    std::vector<Platform::ImagePtr> CardBack;
    Platform::UiImage* CardBackImg = nullptr;
    Platform::UiImage* WinnableMark = nullptr;  // the mark of "Winnable deals only"
    bool IsPlayGame = false;  // opened from the play screen

    void Start() override;

    void ShowSetting(bool isPlayGame);
    void HideSetting();
    void InitMode();
    void SettingMode(bool isOneMode);
    void OnSoundClick();
    void OnSettingSound();
    void OnWinnableClick();
    void OnCardPacksClick();
    void OnBackClick();
    void CheckSound();
    void CheckCardBack();
    void CheckUiMode();
    void CheckWinnable();
};
