/*
 * Connects the analytics SDK to the component and drops events until the SDK is ready. Start fills
 * the shared state and asks for the dependency check, OnDependencies records the answer, and the
 * send methods test the flag first.
 */
#include "ads/MyFirebase.h"

#include <fmt/format.h>

#include "framework/DEBUG.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace BaseKestrel {

MyFirebase::MyFirebase() : m_shared(std::make_shared<Shared>()) {}

void MyFirebase::Start() {
    if (!m_sdk) {
        Platform::Log::Warn("MyFirebase : no analytics SDK in this run; analytics stay off");
        return;
    }
    // The SDK and name must be in place before the check starts, because the worker thread reads
    // both without a lock.
    m_shared->sdk = m_sdk;
    m_shared->name = gameObject().Name();
    m_sdk->CheckAndFixDependenciesAsync(
        [shared = m_shared](AdSdk::DependencyStatus status) { OnDependencies(*shared, status); });
}

void MyFirebase::OnDependencies(Shared& shared, AdSdk::DependencyStatus status) {
    if (status == AdSdk::DependencyStatus::Available) {
        shared.isReady = true;
        DEBUG::Log(shared.name, "isReady = true, Firebase is ready to use");
        InitializeFirebase(*shared.sdk);
        return;
    }
    shared.isReady = false;
    DEBUG::LogError(shared.name,
                    fmt::format("Could not resolve all Firebase dependencies: {}", AdSdk::ToString(status)));
}

void MyFirebase::InitializeFirebase(AdSdk::AnalyticsSdk& sdk) {
    DEBUG::Log("Enabling data collection.");
    sdk.SetAnalyticsCollectionEnabled(true);
}

void MyFirebase::SendLogEvent(const std::string& nameEvent) {
    // Also protects the pointer below: the flag turns true only after Start has stored a non-null
    // SDK.
    if (!isReady()) return;
    m_shared->sdk->LogEvent(nameEvent);
    DEBUG::Log(gameObject().Name(), nameEvent);
}

void MyFirebase::SendEventAppOpen() {
    if (!isReady()) return;
    m_shared->sdk->LogEvent(AdSdk::AnalyticsSdk::EVENT_APP_OPEN);
}

}  // namespace BaseKestrel
