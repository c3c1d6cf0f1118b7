/*
 * Holds callbacks sorted by due time and runs those that have come due.
 */
#include "ads/sim/SimEvents.h"

#include <vector>

#include "platform/Runtime.h"

namespace AdSim {

void SimEvents::After(double delaySeconds, std::function<void()> event) {
    m_due.emplace(Platform::GameTime() + delaySeconds, std::move(event));
}

void SimEvents::Pump() {
    const double now = Platform::GameTime();
    std::vector<std::function<void()>> due;
    // Includes events due exactly now: one queued at 5 with no delay runs in a pump at 5.
    auto end = m_due.upper_bound(now);
    for (auto it = m_due.begin(); it != end; ++it) due.push_back(std::move(it->second));
    m_due.erase(m_due.begin(), end);
    for (auto& event : due) event();
}

}  // namespace AdSim
