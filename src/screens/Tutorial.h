// The tutorial: the rules and the controls, shown by activating its object.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"

class Tutorial : public Platform::Component {
public:
    static inline const std::string IS_SHOW_TUTORIAL = "IS_SHOW_TUTORIAL";

    void Awake() override;
    void Update() override;

    void Show();
    void Hide();
    void ButtonOk();
    // Shows the tutorial on the very first game after installation only.
    void FirstShow();
    // This frame's back key is the tutorial's: it is open, or the same press has just closed it.
    bool OwnsBackKey() const;

private:
    uint64_t m_closedByBackFrame = UINT64_MAX;
};
