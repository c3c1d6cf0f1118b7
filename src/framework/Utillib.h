// Small helpers shared by the screens and the ad code: a delayed call, child activation and the
// network check.
#pragma once

#include <string_view>

#include "framework/CallBack.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace BaseKestrel {

class Utillib {
public:
    static constexpr int TRUE = 1;
    static constexpr int FALSE = 0;
    static constexpr std::string_view TAG = "Utillib";

    // A routine for the caller to start on one of its own components: after `timeDelay` seconds of
    // game time it calls `callBack` once (never within the call that starts it) and ends. Stopping
    // the routine first means the callback never runs.
    static Platform::Routine StartDelay(float timeDelay, CallBack callBack);
    // Sets every direct child's active state; the object itself and deeper descendants are untouched.
    static void SetActiveChild(Platform::GameObject& object, bool isActive);
    // True with any internet reachability; otherwise logs an error and returns false.
    static bool CheckConnection();
};

}  // namespace BaseKestrel
