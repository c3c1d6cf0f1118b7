// Starts the analytics SDK and offers event logging once the SDK reported its dependencies available.
// The answer arrives on the SDK's worker thread, which only sets the ready flag and writes log lines.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "ads/sdk/AnalyticsSdk.h"
#include "framework/Singleton.h"

namespace BaseKestrel {

class MyFirebase : public Singleton<MyFirebase> {
public:
    MyFirebase();

    // Before the component is started: the analytics SDK of this run (may be null).
    void SetSdk(AdSdk::AnalyticsSdk* sdk) { m_sdk = sdk; }

    void InitInAwake() override {}
    void Start() override;

    // True once the SDK reported its dependencies available; read from any thread.
    bool isReady() const { return m_shared->isReady.load(); }

    // Switches the SDK's data collection on.
    static void InitializeFirebase(AdSdk::AnalyticsSdk& sdk);
    void SendLogEvent(const std::string& nameEvent);
    void SendEventAppOpen();

private:
    // What the worker thread's answer touches: shared with the answer, so that it stays valid even
    // when this component is gone before the answer comes.
    struct Shared {
        std::atomic<bool> isReady{false};
        AdSdk::AnalyticsSdk* sdk = nullptr;  // the app's, outlives every scene
        std::string name;                     // the object's name, copied on the main thread
    };
    static void OnDependencies(Shared& shared, AdSdk::DependencyStatus status);

    AdSdk::AnalyticsSdk* m_sdk = nullptr;
    std::shared_ptr<Shared> m_shared;
};

}  // namespace BaseKestrel
