// The static face of the tween library and the properties its tweens animate.
#include "tween/Tweener.h"

#include <memory>

#include "platform/Runtime.h"

namespace Tweening {

namespace {

using Platform::GameObject;
using Platform::Vec3;

const Tween::Property WORLD_POSITION{
    [](const GameObject& o) { return o.Position(); },
    [](GameObject& o, Vec3 v) { o.SetPosition(v); },
};

const Tween::Property WORLD_XY{
    [](const GameObject& o) { return o.Position(); },
    [](GameObject& o, Vec3 v) { o.SetPosition({v.x, v.y, o.Position().z}); },
};

const Tween::Property LOCAL_X{
    [](const GameObject& o) { return o.LocalPosition(); },
    [](GameObject& o, Vec3 v) {
        Vec3 p = o.LocalPosition();
        p.x = v.x;
        o.SetLocalPosition(p);
    },
};

const Tween::Property LOCAL_SCALE{
    [](const GameObject& o) { return o.LocalScale(); },
    [](GameObject& o, Vec3 v) { o.SetLocalScale(v); },
};

const Tween::Property LOCAL_SCALE_X{
    [](const GameObject& o) { return o.LocalScale(); },
    [](GameObject& o, Vec3 v) {
        Vec3 s = o.LocalScale();
        s.x = v.x;
        o.SetLocalScale(s);
    },
};

// The library lives as long as the world it is attached to: the world's frame step and destroy
// listener own it. When a Runtime goes, so does its library, and the next Runtime gets a fresh one
// (a new Runtime may sit at the old one's address, so the address alone would not tell).
std::weak_ptr<TweenLibrary> g_library;

std::shared_ptr<TweenLibrary> Attach(Platform::Runtime& rt) {
    auto library = std::make_shared<TweenLibrary>(rt.clock);
    rt.world.AddFrameStep([library](float) { library->Step(); });
    rt.world.AddDestroyListener([library](GameObject& o) { library->Forget(o); });
    g_library = library;
    return library;
}

}  // namespace

TweenLibrary& Tweener::Library() {
    Platform::Runtime& rt = Platform::Runtime::Get();
    auto library = g_library.lock();
    if (!library) library = Attach(rt);
    return *library;  // still owned by the world's hooks
}

Tween& Tweener::Move(GameObject& target, Vec3 to, float seconds) {
    return Library().Add(&target, &WORLD_POSITION, {}, to, seconds);
}

Tween& Tweener::Move(GameObject& target, Platform::Vec2 to, float seconds) {
    return Library().Add(&target, &WORLD_XY, {}, to, seconds);
}

Tween& Tweener::MoveLocalX(GameObject& target, float x, float seconds) {
    return Library().Add(&target, &LOCAL_X, {}, {x, 0, 0}, seconds);
}

Tween& Tweener::Scale(GameObject& target, Vec3 to, float seconds) {
    return Library().Add(&target, &LOCAL_SCALE, {}, to, seconds);
}

Tween& Tweener::ScaleX(GameObject& target, float to, float seconds) {
    return Library().Add(&target, &LOCAL_SCALE_X, {}, {to, 0, 0}, seconds);
}

Tween& Tweener::Value(GameObject& target, float from, float to, float seconds) {
    return Library().Add(&target, nullptr, {from, 0, 0}, {to, 0, 0}, seconds);
}

Tween& Tweener::DelayedCall(float seconds, std::function<void()> fn) {
    return Library().Add(nullptr, nullptr, {}, {}, seconds).SetOnComplete(std::move(fn));
}

Tween& Tweener::DelayedCall(GameObject& target, float seconds, std::function<void()> fn) {
    return Library().Add(&target, nullptr, {}, {}, seconds).SetOnComplete(std::move(fn));
}

void Tweener::CancelAll() { Library().CancelAll(); }
void Tweener::Cancel(GameObject& target) { Library().Cancel(target); }
void Tweener::CancelMoves(GameObject& target) { Library().Cancel(target, {&WORLD_POSITION, &WORLD_XY}); }
void Tweener::FinishAll() { Library().FinishAll(); }
void Tweener::Reset() { Library().Reset(); }
bool Tweener::IsTweening(const GameObject& target) { return Library().IsTweening(target); }
size_t Tweener::Count() { return Library().Count(); }

}  // namespace Tweening
