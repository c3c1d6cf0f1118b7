// The button press animation.
#include "framework/MyTween.h"

#include "tween/Tweener.h"

namespace BaseKestrel {

namespace {
constexpr float PRESS_GROWTH = 0.2f;
constexpr float PRESS_HALF_SECONDS = 0.1f;

Platform::Vec3 Uniform(float s) { return {s, s, s}; }
}  // namespace

void MyTween::AninButtonClickScaleUpToDown(Platform::GameObject& object, MyTweenCompleted callBack) {
    if (!isClick) return;
    isClick = false;
    const float end = object.LocalScale().x;
    // The object outlives the first tween's completion: a destroyed target's tweens never complete.
    Tweening::Tweener::Scale(object, Uniform(end + PRESS_GROWTH), PRESS_HALF_SECONDS)
        .SetOnComplete([&object, end, callBack] {
            Tweening::Tweener::Scale(object, Uniform(end), PRESS_HALF_SECONDS).SetOnComplete([callBack] {
                isClick = true;
                if (!callBack.Empty()) callBack();
            });
        });
}

}  // namespace BaseKestrel
