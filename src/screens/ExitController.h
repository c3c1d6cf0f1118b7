// The exit dialog that the back key opens on the home screen; Yes quits.
#pragma once

#include <cstdint>

#include "platform/Component.h"

class ExitController : public Platform::Component {
public:
    void Awake() override;
    void Update() override;

    void ShowExit();
    void HideExit();
    void ButtonNo();
    void ButtonYes();
    // This frame's back key is the dialog's: it is open, or the same press has just closed it.
    bool OwnsBackKey() const;

private:
    uint64_t m_closedByBackFrame = UINT64_MAX;
};
