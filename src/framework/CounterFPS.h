// An on-screen frame-rate counter for the text label on its own object.
#pragma once

#include "platform/Component.h"
#include "platform/UiText.h"

namespace BaseKestrel {

class CounterFPS : public Platform::Component {
public:
    void Awake() override;
    void Update() override;

    Platform::UiText* text = nullptr;
    float deltaTime = 0;  // seconds, smoothed over recent frames
};

}  // namespace BaseKestrel
