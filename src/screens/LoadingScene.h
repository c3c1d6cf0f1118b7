// The first scene's start-up bar: stepped, randomised progress, then the main scene loads. An app-open
// advertisement may be shown once, the first time the bar passes 65 %.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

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
    // The app-open advertisement: whether one is ready, and showing it. They start as the ads' own.
    std::function<bool()> IsAdAvailable;
    std::function<void()> ShowAdIfAvailable;

    LoadingScene();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Platform::Routine LoadingIEFake(int nameScene);

    float CountLoad() const { return countLoad; }
    // The bar's fill amount, 0 to 1.
    float Fill() const { return fill ? fill->fillAmount : 0; }
    // "Loading..." with the whole percentage of `progress`, cut towards zero and at most 100.
    static std::string LoadingText(float progress);
    // The bar's label as the script driver's text "loading".
    void AddState(nlohmann::json& state) const {
        if (txt_loading) state["texts"]["loading"] = txt_loading->text;
    }

private:
    void ShowProgress();

    float countLoad = 0;
};
