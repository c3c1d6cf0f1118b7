// The running tweens of one world.
#include "tween/TweenLibrary.h"

#include <algorithm>

namespace Tweening {

Tween& TweenLibrary::Add(Platform::GameObject* target, const Tween::Property* property, Platform::Vec3 from,
                         Platform::Vec3 to, float seconds) {
    m_tweens.push_back(std::make_unique<Tween>(m_nextId++, target, property, from, to, seconds, m_clock.Now()));
    return *m_tweens.back();
}

void TweenLibrary::Step() {
    const double now = m_clock.Now();
    // An update action may have cancelled or finished this very tween.
    WalkRunning([now](Tween& tween) {
        if (tween.Advance(now) && tween.m_alive) Complete(tween);
    });
}

void TweenLibrary::FinishAll() {
    WalkRunning([](Tween& tween) {
        tween.ApplyEnd();
        if (tween.m_alive) Complete(tween);
    });
}

template <class F>
void TweenLibrary::WalkRunning(F&& step) {
    const Walk walk(*this);
    // Completions and update actions may start tweens (appended past `count`: they begin at the next
    // step, so a chain link never gains a frame, and FinishAll leaves them running) or cancel, reset or
    // finish any tween (only marked while we walk). Neither the list's order nor a tween moves under
    // this index loop.
    const size_t count = m_tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *m_tweens[i];
        if (!tween.m_alive) continue;
        if (TargetDestroyed(tween)) {
            tween.m_alive = false;
            continue;
        }
        step(tween);
    }
}

void TweenLibrary::CancelAll() {
    for (auto& tween : m_tweens) tween->m_alive = false;
    if (m_walks == 0) RemoveDropped();
}

void TweenLibrary::Cancel(const Platform::GameObject& target) {
    for (auto& tween : m_tweens)
        if (tween->m_target == &target) tween->m_alive = false;
    if (m_walks == 0) RemoveDropped();
}

void TweenLibrary::Cancel(const Platform::GameObject& target,
                          std::initializer_list<const Tween::Property*> properties) {
    for (auto& tween : m_tweens)
        if (tween->m_target == &target && std::ranges::find(properties, tween->m_property) != properties.end())
            tween->m_alive = false;
    if (m_walks == 0) RemoveDropped();
}

// The library keeps nothing but its tweens; ids keep counting so that an old id never names a new tween.
void TweenLibrary::Reset() { CancelAll(); }

bool TweenLibrary::IsTweening(const Platform::GameObject& target) const {
    return std::ranges::any_of(m_tweens, [&](const auto& t) { return t->m_alive && t->m_target == &target; });
}

size_t TweenLibrary::Count() const {
    return static_cast<size_t>(std::ranges::count_if(m_tweens, [](const auto& t) { return t->m_alive; }));
}

void TweenLibrary::Complete(Tween& tween) {
    // Dead before its completion runs: the completion sees the tween as over (IsTweening, Count).
    tween.m_alive = false;
    if (tween.m_onComplete) tween.m_onComplete();
}

// An object queued for destruction is still in memory until the frame ends, but its tweens are over.
bool TweenLibrary::TargetDestroyed(const Tween& tween) { return tween.m_target && tween.m_target->Destroyed(); }

void TweenLibrary::RemoveDropped() {
    std::erase_if(m_tweens, [](const auto& t) { return !t->m_alive; });
}

}  // namespace Tweening
