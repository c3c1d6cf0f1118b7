// The main scene's one-second loading bar, which leads to the home screen.
#pragma once

#include "platform/Component.h"
#include "platform/Panel.h"
#include "platform/UiImage.h"

class LoadingController : public Platform::Component {
public:
    static constexpr float LOADING_SECONDS = 1;

    Platform::Panel* Loading = nullptr;
    Platform::UiImage* LoadingBar = nullptr;

    void ShowLoading();
    void UpdateLoading(float val);
    void HideLoading();

    // The bar's fill amount, 0 to 1.
    float Fill() const { return LoadingBar ? LoadingBar->fillAmount : 0; }
};
