// Asks for an interstitial after stretches of play, each one step longer than the last; a visit to
// the home screen starts the schedule again.
#pragma once

#include <functional>

#include "platform/Component.h"

class AutoShowAds : public Platform::Component {
public:
    float stepTimeShowAds = 90;  // seconds of counted play before the first request
    float count = 0;             // counted play since the last request or reset
    float totalTime = 0;         // the current threshold

    // Set by the scene: the play screen's game time in whole seconds, and whether the home screen is
    // fully shown. Without them nothing is counted, nor reset.
    std::function<int()> gameTime;
    std::function<bool()> homeShown;

    void Start() override;
    void Update() override;
};
