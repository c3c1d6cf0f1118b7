#include "screens/PopUpRateController.h"

#include "engine/Config.h"
#include "platform/Runtime.h"
#include "screens/AudioController.h"
#include "screens/PanelView.h"

namespace {

Platform::Prefs& Store() { return Platform::Runtime::Get().prefs; }

}  // namespace

void PopUpRateController::Start() {
    RateURL = Config::URL_RATE;
    if (!Store().HasKey(KEY_IS_CLICK_RATE)) Store().SetInt(KEY_IS_CLICK_RATE, 0);
}

void PopUpRateController::ShowPopUpRate() {
    if (Store().GetInt(KEY_IS_CLICK_RATE, 0) != 0) return;  // rated once: never asked again
    Screens::ShowPanel(Alpha, SHOWN_AT);
    Config::IsClickCard = false;
}

// Opens the gate although the result popup beneath is still up: the play screen's buttons then work
// again behind it, as they always have.
void PopUpRateController::HidePopUpRate() {
    Screens::HidePanel(Alpha);
    Config::IsClickCard = true;
}

void PopUpRateController::OnButtonRateClick() {
    Store().SetInt(KEY_IS_CLICK_RATE, 1);
    if (AudioController::instance) AudioController::instance->PlayButton(true);
    Platform::Runtime::Get().app.OpenURL(RateURL);
    HidePopUpRate();
}

void PopUpRateController::OnButtonNotNowClick() {
    if (AudioController::instance) AudioController::instance->PlayButton(true);
    HidePopUpRate();
}
