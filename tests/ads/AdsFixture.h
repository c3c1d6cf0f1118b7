// A runtime with the four fake SDKs, the engine log captured, and helpers to build the orchestrator
// and to let game time pass in frames of 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "ads/AdsManager.h"
#include "ads/FakeSdks.h"
#include "framework/LogCapture.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace AdsTest {

constexpr float FRAME = 1 / 60.f;

class AdsFixture : public ::testing::Test {
protected:
    ~AdsFixture() override { Platform::Log::SetEnabled(true); }

    // Builds and wakes an orchestrator with the fakes; `tweak` adjusts the settings first.
    AdsManager& MakeManager(const std::function<void(Ads::AdSettings&)>& tweak = {}, bool withSdks = true) {
        Ads::AdSettings settings;
        settings.sdkKeyIS = "key-1";
        settings.AD_UNIT_ADMOD = "unit-1";
        if (tweak) tweak(settings);
        AdsManager& m = rt.world.Create("AdsManager").AddComponent<AdsManager>();
        if (withSdks) m.SetSdks(sdks.All());
        m.Configure(settings);
        rt.world.WakeNewComponents();
        return m;
    }

    // The orchestrator with the mediation SDK started and an interstitial loaded; the calls so far
    // are forgotten.
    AdsManager& MakeReadyManager(const std::function<void(Ads::AdSettings&)>& tweak = {}) {
        AdsManager& m = MakeManager(tweak);
        Fire(sdks.mediation.events.sdkInitializationCompleted);
        sdks.mediation.ready = true;
        sdks.log.Clear();
        return m;
    }

    void Wait(float seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) rt.Frame(FRAME);
    }

    void SetOnline(bool online) {
        rt.app.SetReachability(online ? Platform::Reachability::ViaLocalAreaNetwork
                                      : Platform::Reachability::NotReachable);
    }

    // How many captured lines of that level read exactly `text`.
    size_t CountLines(const std::string& level, const std::string& text) {
        const auto lines = logs.Lines();
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) {
            return l.level == level && l.text == text;
        }));
    }
    bool HasLineStarting(const std::string& level, const std::string& prefix) {
        const auto lines = logs.Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) {
            return l.level == level && l.text.rfind(prefix, 0) == 0;
        });
    }

    FakeSdks sdks;  // outlives the runtime, as the app's SDKs outlive every scene
    LogCapture logs;
    Platform::Runtime rt;
};

}  // namespace AdsTest
