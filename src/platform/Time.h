// The one game clock. In a window it follows real time; headless it moves only when told to.
#pragma once

#include <cstdint>

namespace Platform {

class Clock {
public:
    void Advance(float dt) {
        m_deltaTime = dt;
        m_time += dt;
        ++m_frameCount;
    }
    double Now() const { return m_time; }
    float DeltaTime() const { return m_deltaTime; }
    uint64_t FrameCount() const { return m_frameCount; }

private:
    double m_time = 0;
    float m_deltaTime = 0;
    uint64_t m_frameCount = 0;
};

}  // namespace Platform
