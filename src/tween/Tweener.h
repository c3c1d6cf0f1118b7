// The static face of the tween library: every call works on the library of the current
// Platform::Runtime, which is attached to its world on first use (a frame step that advances the
// tweens, a destroy listener that drops the tweens of freed objects).
#pragma once

#include <cstddef>
#include <functional>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "tween/Tween.h"
#include "tween/TweenLibrary.h"

namespace Tweening {

class Tweener {
public:
    // World position, depth included.
    static Tween& Move(Platform::GameObject& target, Platform::Vec3 to, float seconds);
    // World x and y; the object keeps whatever depth it has at each step.
    static Tween& Move(Platform::GameObject& target, Platform::Vec2 to, float seconds);
    // Local x only (UI page slides).
    static Tween& MoveLocalX(Platform::GameObject& target, float x, float seconds);
    static Tween& Scale(Platform::GameObject& target, Platform::Vec3 to, float seconds);
    static Tween& ScaleX(Platform::GameObject& target, float to, float seconds);
    // A number from `from` to `to`, reported through SetOnUpdate; ends with the object's tweens.
    static Tween& Value(Platform::GameObject& target, float from, float to, float seconds);
    // Calls `fn` after `seconds` of game time, during a frame step.
    static Tween& DelayedCall(float seconds, std::function<void()> fn);
    // The same, bound to `target`: it is dropped with the object's tweens, and never outlives it.
    static Tween& DelayedCall(Platform::GameObject& target, float seconds, std::function<void()> fn);

    // Every tween dropped without its completion.
    static void CancelAll();
    // The object's tweens dropped without their completions.
    static void Cancel(Platform::GameObject& target);
    // The object's position tweens (Move) dropped without their completions; its other tweens run on.
    static void CancelMoves(Platform::GameObject& target);
    // Every running tween jumps to its exact end value and runs its completion, in start order;
    // tweens started by those completions are left running normally.
    static void FinishAll();
    // The library starts afresh: every tween dropped without its completion.
    static void Reset();
    static bool IsTweening(const Platform::GameObject& target);
    static size_t Count();

    // The current runtime's library (attached on first use).
    static TweenLibrary& Library();
};

}  // namespace Tweening
