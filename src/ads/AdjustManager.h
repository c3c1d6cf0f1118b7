// Starts the attribution SDK and writes what it reports back to the engine's log.
#pragma once

#include <string>

#include "ads/sdk/AttributionSdk.h"
#include "platform/Component.h"

class AdjustManager : public Platform::Component {
public:
    std::string appToken;  // per build: 12 lower-case letters and digits

    // Before the component is started: the attribution SDK of this run (may be null).
    void SetSdk(AdSdk::AttributionSdk* sdk) { m_sdk = sdk; }

    void Start() override;

    // The SDK's reports, as info lines: a heading, then one line per present field.
    static void AttributionChangedDelegate(const AdSdk::AttributionReport& attribution);
    static void EventSuccessDelegate(const AdSdk::EventSuccess& eventSuccess);
    static void EventFailureDelegate(const AdSdk::EventFailure& eventFailure);
    static void SessionSuccessDelegate(const AdSdk::SessionSuccess& sessionSuccess);
    static void SessionFailureDelegate(const AdSdk::SessionFailure& sessionFailure);
    static void DeferredDeeplinkDelegate(const std::optional<std::string>& deeplinkURL);

private:
    AdSdk::AttributionSdk* m_sdk = nullptr;
};
