// One running value animation, driven by the fraction t = elapsed / duration (clamped).
#include "tween/Tween.h"

#include <algorithm>

namespace Tweening {

namespace {
// Game time is a sum of float frame durations; a microsecond of slack keeps a 0.1 s tween at
// exactly six 1/60 s frames whichever way the sum rounds.
constexpr double TIME_SLACK = 1e-6;
}  // namespace

Tween::Tween(uint64_t id, Platform::GameObject* target, const Property* property, Platform::Vec3 from,
             Platform::Vec3 to, float seconds, double startTime)
    : m_id(id),
      m_target(target),
      m_property(property),
      m_from(from),
      m_to(to),
      m_duration(seconds),
      m_startTime(startTime) {}

Tween& Tween::SetEase(Ease ease) {
    m_ease = ease;
    return *this;
}

Tween& Tween::SetOnComplete(std::function<void()> fn) {
    m_onComplete = std::move(fn);
    return *this;
}

Tween& Tween::SetOnUpdate(std::function<void(float)> fn) {
    m_onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    m_delay = seconds;
    return *this;
}

bool Tween::Advance(double now) {
    const double elapsed = now - m_startTime;
    if (!m_running) {
        if (elapsed + TIME_SLACK < m_delay) return false;
        m_running = true;
        if (m_property && m_target) m_from = m_property->read(*m_target);
    }
    const double run = elapsed - m_delay;
    // A zero (or negative) duration has nothing to interpolate: it ends at its first step.
    if (m_duration <= 0 || run + TIME_SLACK >= m_duration) {
        ApplyEnd();
        return true;
    }
    Apply(Evaluate(m_ease, static_cast<float>(std::clamp(run / m_duration, 0.0, 1.0))));
    return false;
}

void Tween::ApplyEnd() {
    // The end value itself, not a + (b - a) * 1, which can miss it by a rounding step.
    if (m_property && m_target) m_property->write(*m_target, m_to);
    Report(1);
}

void Tween::Apply(float eased) {
    if (m_property && m_target) m_property->write(*m_target, Platform::Lerp(m_from, m_to, eased));
    Report(eased);
}

void Tween::Report(float eased) {
    if (!m_onUpdate) return;
    if (m_property) {
        m_onUpdate(eased);
        return;
    }
    m_onUpdate(eased >= 1 ? m_to.x : Platform::Lerp(m_from.x, m_to.x, eased));
}

}  // namespace Tweening
