/*
 * Supplies a play screen whose calls have no effect and whose move count stays 0, as one shared
 * object built on first use.
 */
#include "engine/PlayLink.h"

namespace {

class SilentPlay final : public PlayLink {
public:
    void StartTimeCount() override {}
    int MoveCount() const override { return 0; }
    void SetMoveCount(int) override {}
    void ShowWin() override {}
    void ShowAutoWin() override {}
    void ShowLose() override {}
    void ActiveHintButton(bool) override {}
    void ActiveUI(bool) override {}
};

}  // namespace

PlayLink& PlayLink::Silent() {
    static SilentPlay silent;
    return silent;
}
