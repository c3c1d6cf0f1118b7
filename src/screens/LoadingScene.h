// The first scene's start-up bar: stepped, randomised progress, then the main scene loads.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"

class LoadingScene : public Platform::Component {
public:
    static inline LoadingScene* instance = nullptr;

    Platform::UiImage* fill = nullptr;
    Platform::UiText* txt_loading = nullptr;
    bool isShowADLoading = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Platform::Routine LoadingIEFake(int nameScene);

    float CountLoad() const { return countLoad; }

private:
    float countLoad = 0;
};
