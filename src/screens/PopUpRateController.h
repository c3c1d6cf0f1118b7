// The popup that asks for a store rating after every NumberLevelShowPopUp-th arcade level.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Panel.h"

class PopUpRateController : public Platform::Component {
public:
    static inline const std::string KEY_IS_CLICK_RATE = "KEY_IS_CLICK_RATE";
    static constexpr Platform::Vec3 SHOWN_AT{0, 132, 0};  // its place over the result popup

    Platform::Panel* Alpha = nullptr;
    std::string RateURL;

    void Start() override;

    void ShowPopUpRate();
    void HidePopUpRate();
    void OnButtonRateClick();
    void OnButtonNotNowClick();
};
