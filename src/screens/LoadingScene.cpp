/*
 * Drives the start-up bar with made-up progress and then asks for the main scene. Start launches
 * one routine that adds a random step, may show the advertisement, draws the bar and waits, until
 * the progress passes its end mark. The progress measures no real work.
 */
#include "screens/LoadingScene.h"

#include <algorithm>

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "framework/DEBUG.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/World.h"
#include "screens/GameScenes.h"

namespace {

constexpr float WAIT_MIN = 0.08f, WAIT_MAX = 1.2f;   // seconds between steps
// Without the advertisement, reaching 0.9 takes about 6 to 18 steps.
constexpr float STEP_MIN = 0.05f, STEP_MAX = 0.15f;  // progress per step
constexpr float AD_AT = 0.65f;                       // the app-open advertisement's moment
constexpr float AFTER_AD = 0.99f;                    // where the bar jumps once it was shown
constexpr float DONE_AT = 0.9f;

// The orchestrator's app-open advertisement, when there is an orchestrator.
bool AppOpenAdAvailable() { return AdsManager::Instance && AdsManager::Instance->IsAdAvailable(); }
void ShowAppOpenAd() {
    if (AdsManager::Instance) AdsManager::Instance->ShowAdIfAvailable();
}

}  // namespace

// The defaults look up the ads manager at each call, so it may appear after this object is made; a
// caller can replace either function.
LoadingScene::LoadingScene() : IsAdAvailable(AppOpenAdAvailable), ShowAdIfAvailable(ShowAppOpenAd) {}

void LoadingScene::Awake() { instance = this; }

void LoadingScene::Start() {
    isShowADLoading = false;
    if (txt_loading) txt_loading->text = LoadingText(0);
    StartRoutine(LoadingIEFake(Screens::MAIN_SCENE));
}

void LoadingScene::OnDestroy() {
    // Clears the pointer only if it is still this object's, so that a newer instance stays
    // registered.
    if (instance == this) instance = nullptr;
}

std::string LoadingScene::LoadingText(float progress) {
    // Single precision on purpose: 0.99 shows as 99 %, as the player is meant to see it.
    const float percent = progress * 100.0f;
    return fmt::format("Loading...{}%", std::min(100, static_cast<int>(percent)));
}

void LoadingScene::ShowProgress() {
    // The last step can start just below 0.9 and add up to 0.15, which would overfill the bar at
    // nearly 1.05.
    const float shown = std::min(countLoad, 1.0f);
    if (fill) fill->fillAmount = shown;
    BaseKestrel::DEBUG::LogError(fmt::format("LOADING 01: {}--------{}", countLoad, shown));
    if (txt_loading) txt_loading->text = LoadingText(countLoad);
}

Platform::Routine LoadingScene::LoadingIEFake(int nameScene) {
    countLoad = 0;
    do {
        const float wait = Platform::RandomRange(WAIT_MIN, WAIT_MAX);
        countLoad += Platform::RandomRange(STEP_MIN, STEP_MAX);
        // If no advertisement is ready at 0.65, each later step asks again until the loop ends.
        if (countLoad >= AD_AT && !isShowADLoading && IsAdAvailable && IsAdAvailable()) {
            if (ShowAdIfAvailable) ShowAdIfAvailable();
            isShowADLoading = true;
            // 0.99 is past the end mark, so the loop stops after this step's wait.
            countLoad = AFTER_AD;
        }
        ShowProgress();
        co_await Platform::WaitSeconds{wait};
    } while (countLoad < DONE_AT);
    // The loop can end at 90 %, so the bar is filled by hand before the scene changes.
    if (fill) fill->fillAmount = 1;
    if (txt_loading) txt_loading->text = LoadingText(1);
    BaseKestrel::DEBUG::LogError(fmt::format("LOADING: {}", countLoad));
    Platform::Runtime::Get().world.LoadSceneAsync(nameScene);
}
