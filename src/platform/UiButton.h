// A pressable UI element: a press that is released over the same button calls onClick. While it is
// not interactable it takes touches but does nothing. `controlName` names it for scripts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/UiElement.h"

namespace Platform {

class UiButton : public UiElement {
public:
    std::string controlName;
    bool interactable = true;
    std::vector<std::function<void()>> onClick;

    void AddListener(std::function<void()> fn) { onClick.push_back(std::move(fn)); }
    // Pressable now: interactable, active, and inside interactable panels.
    bool Pressable() const;
    bool Held() const { return m_held; }
    void Click();

private:
    friend class World;
    bool m_held = false;
};

}  // namespace Platform
