// The result popup of a won game: the best times in the classic game, the level and its stars in
// arcade mode.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Panel.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"

class PopupController : public Platform::Component {
public:
    static inline PopupController* instance = nullptr;
    static constexpr Platform::Vec3 SHOWN_AT{0, 156, 0};

    Platform::Panel* Alpha = nullptr;
    Platform::GameObject* Panel = nullptr;
    Platform::GameObject* Stars = nullptr;
    std::array<Platform::GameObject*, 3> Star{};
    Platform::GameObject* TopScore = nullptr;
    std::array<Platform::UiText*, 3> Top{};
    Platform::UiText* YourScore = nullptr;
    Platform::UiText* Level = nullptr;
    Platform::UiButton* Retry = nullptr;
    // The Next button, beside Retry in arcade mode and alone in the middle in the classic game.
    Platform::GameObject* Next = nullptr;
    float NextBesideRetryX = 0;

    void Awake() override;
    void OnDestroy() override;

    void ShowPopup(int time);
    void ShowPopUpModeArcade(int time);
    void ShowPopUpModeClassis(int time, const std::vector<int>& topscore);
    void HidePopup();
    void OnButtonRetryClick();
    void OnButtonNextClick();
    // The same deal again from its start (the win of an arcade level is not stored, as with Retry).
    void OnButtonReplayClick();

    // The popup's texts.
    static std::string LevelText(int level);
    static std::string TopText(int rank, int time);
    static std::string YourTimeText(int time);

    // "result" and the popup's texts in the script driver's state line.
    void AddState(nlohmann::json& state) const;

private:
    void PlaceNext(float x);
};
