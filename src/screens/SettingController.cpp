// STUB: to be implemented
#include "screens/SettingController.h"

void SettingController::Start() {}
void SettingController::ShowSetting(bool) {}
void SettingController::HideSetting() {}
void SettingController::InitMode() {}
void SettingController::SettingMode(bool) {}
void SettingController::OnSoundClick() {}
void SettingController::OnSettingSound() {}
void SettingController::OnCardPacksClick() {}
void SettingController::OnBackClick() {}
void SettingController::CheckSound() {}
void SettingController::CheckCardBack() {}
void SettingController::CheckUiMode() {}
