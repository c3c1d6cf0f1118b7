#include "screens/BackKeyDialog.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace {

uint64_t ThisFrame() { return Platform::Runtime::Get().clock.FrameCount(); }

}  // namespace

void BackKeyDialog::Awake() { gameObject().SetActive(false); }

void BackKeyDialog::Update() {
    if (!Platform::Runtime::Get().input.BackPressed()) return;
    // The press that opened the dialog (the back key on the home screen opens the exit dialog) must
    // not close it again when this handler happens to run after the root's in the same frame.
    if (m_openedFrame == ThisFrame()) return;
    Close();
    m_closedByBackFrame = ThisFrame();
}

bool BackKeyDialog::IsOpen() const { return gameObject().ActiveSelf(); }

bool BackKeyDialog::OwnsBackKey() const { return IsOpen() || m_closedByBackFrame == ThisFrame(); }

void BackKeyDialog::Open() {
    if (IsOpen()) return;
    gameObject().SetActive(true);
    m_openedFrame = ThisFrame();
}

void BackKeyDialog::Close() {
    if (IsOpen()) gameObject().SetActive(false);
}
