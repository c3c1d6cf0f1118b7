// A dialog shown by activating its whole object (the tutorial, the exit dialog): it switches itself off
// when created, closes on the back key while open, and claims that key press so that the root does
// nothing else with it, whichever of the two handles the frame first.
#pragma once

#include <cstdint>

#include "platform/Component.h"

class BackKeyDialog : public Platform::Component {
public:
    void Awake() override;
    void Update() override;

    // This frame's back key is the dialog's: it is open, or the same press has just closed it.
    bool OwnsBackKey() const;
    bool IsOpen() const;

protected:
    void Open();
    void Close();

private:
    static constexpr uint64_t NEVER = UINT64_MAX;
    uint64_t m_openedFrame = NEVER;
    uint64_t m_closedByBackFrame = NEVER;
};
