// The button press animation: a quick scale up and back, one press at a time.
#pragma once

#include "framework/CallBack.h"
#include "platform/GameObject.h"

namespace BaseKestrel {

class MyTween {
public:
    using MyTweenCompleted = CallBack;

    // False while a press animation runs; only the end of one opens it again.
    inline static bool isClick = true;

    // Scales the object uniformly to its x scale + 0.2 over 0.1 s and back over 0.1 s, then calls
    // `callBack` if one was given. Does nothing at all while another press animation runs.
    static void AninButtonClickScaleUpToDown(Platform::GameObject& object, MyTweenCompleted callBack = {});
};

}  // namespace BaseKestrel
