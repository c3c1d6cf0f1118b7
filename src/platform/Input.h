// This frame's touches and keys. The mouse is one finger; Escape and the Android back key are "back".
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace Platform {

class Input {
public:
    // --- read by the game ---
    bool TouchHeld() const { return m_held; }
    bool TouchPressedThisFrame() const { return m_pressed; }
    bool TouchReleasedThisFrame() const { return m_released; }
    // Screen pixels, origin at the top-left, y down.
    Vec2 TouchPosition() const { return m_position; }
    bool KeyDown(const std::string& name) const {
        return std::find(m_keys.begin(), m_keys.end(), name) != m_keys.end();
    }
    bool BackPressed() const { return KeyDown("back"); }

    // --- fed by the backend or the script driver, before the frame runs ---
    void BeginFrame() {
        m_pressed = m_released = false;
        m_keys.clear();
    }
    void Press(Vec2 p) {
        m_position = p;
        m_held = m_pressed = true;
    }
    void Move(Vec2 p) { m_position = p; }
    void Release() {
        if (!m_held) return;
        m_held = false;
        m_released = true;
    }
    void Key(std::string name) { m_keys.push_back(std::move(name)); }

private:
    Vec2 m_position;
    bool m_held = false;
    bool m_pressed = false;
    bool m_released = false;
    std::vector<std::string> m_keys;
};

}  // namespace Platform
