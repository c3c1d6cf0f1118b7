// The simulator's outbox: SDK events queued with the game time at which they are due, handed to the
// game on the main thread when the app pumps the simulator at the start of a frame.
#pragma once

#include <cstddef>
#include <functional>
#include <map>

namespace AdSim {

class SimEvents {
public:
    // Queues `event` to be delivered `delaySeconds` of game time from now (0: at the next pump).
    void After(double delaySeconds, std::function<void()> event);
    // Delivers every event that is due, earliest first and in queuing order on a tie. Events queued
    // while they run wait for the next pump, so that a handler cannot keep one pump going for ever.
    void Pump();
    size_t Pending() const { return m_due.size(); }
    void Clear() { m_due.clear(); }

private:
    std::multimap<double, std::function<void()>> m_due;  // a multimap keeps insertion order on equal keys
};

}  // namespace AdSim
