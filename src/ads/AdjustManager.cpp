/*
 * Connects the attribution SDK to the engine's log. Start fills one configuration with the app
 * token, a log sink and six report handlers, then hands it over in a single call. Reports come
 * back through those static handlers, which write a heading and pass their optional texts through
 * a shared helper that skips absent ones. SetSdk has to come before Start, because Start reads the
 * pointer once and leaves attribution off when it is null.
 */
#include "ads/AdjustManager.h"

#include "ads/BoolText.h"
#include "platform/Log.h"

using Platform::Log::Info;

namespace {
// An absent value writes no line at all, whereas a present but empty string still writes its
// label. The label "Network: " with the value "x" gives "Network: x".
void Field(const char* label, const std::optional<std::string>& value) {
    if (value) Info("{}{}", label, *value);
}
}  // namespace

void AdjustManager::Start() {
    if (!m_sdk) {
        Platform::Log::Warn("AdjustManager : no attribution SDK in this run; attribution stays off");
        return;
    }
    AdSdk::AttributionConfig config;
    config.appToken = appToken;
    config.environment = AdSdk::Environment::Production;
    config.logLevel = AdSdk::LogLevel::Verbose;
    // The SDK's text goes in as an argument, not as the format, so braces inside it are not read
    // as placeholders.
    config.logDelegate = [](const std::string& line) { Info("{}", line); };
    // The handlers are static and touch no member, so a report that arrives after this component
    // is destroyed still finds valid code to run.
    config.eventSuccess = EventSuccessDelegate;
    config.eventFailure = EventFailureDelegate;
    config.sessionSuccess = SessionSuccessDelegate;
    config.sessionFailure = SessionFailureDelegate;
    config.deferredDeeplink = DeferredDeeplinkDelegate;
    config.attributionChanged = AttributionChangedDelegate;
    m_sdk->Start(config);
}

void AdjustManager::AttributionChangedDelegate(const AdSdk::AttributionReport& attribution) {
    Info("Attribution changed!");
    Field("Tracker name: ", attribution.trackerName);
    Field("Tracker token: ", attribution.trackerToken);
    Field("Network: ", attribution.network);
    Field("Campaign: ", attribution.campaign);
    Field("Adgroup: ", attribution.adgroup);
    Field("Creative: ", attribution.creative);
    Field("Click label: ", attribution.clickLabel);
    Field("ADID: ", attribution.adid);
}

void AdjustManager::EventSuccessDelegate(const AdSdk::EventSuccess& eventSuccess) {
    Info("Event tracked successfully!");
    Field("Message: ", eventSuccess.message);
    Field("Timestamp: ", eventSuccess.timestamp);
    Field("Adid: ", eventSuccess.adid);
    Field("EventToken: ", eventSuccess.eventToken);
    Field("CallbackId: ", eventSuccess.callbackId);
    Field("JsonResponse: ", eventSuccess.jsonResponse);
}

void AdjustManager::EventFailureDelegate(const AdSdk::EventFailure& eventFailure) {
    Info("Event tracking failed!");
    Field("Message: ", eventFailure.message);
    Field("Timestamp: ", eventFailure.timestamp);
    Field("Adid: ", eventFailure.adid);
    Field("EventToken: ", eventFailure.eventToken);
    Field("CallbackId: ", eventFailure.callbackId);
    Field("JsonResponse: ", eventFailure.jsonResponse);
    // Written without a presence check, so a failure report ends with this line even when every
    // optional field above it is absent.
    Info("WillRetry: {}", Ads::BoolText(eventFailure.willRetry));
}

void AdjustManager::SessionSuccessDelegate(const AdSdk::SessionSuccess& sessionSuccess) {
    Info("Session tracked successfully!");
    Field("Message: ", sessionSuccess.message);
    Field("Timestamp: ", sessionSuccess.timestamp);
    Field("Adid: ", sessionSuccess.adid);
    Field("JsonResponse: ", sessionSuccess.jsonResponse);
}

void AdjustManager::SessionFailureDelegate(const AdSdk::SessionFailure& sessionFailure) {
    Info("Session tracking failed!");
    Field("Message: ", sessionFailure.message);
    Field("Timestamp: ", sessionFailure.timestamp);
    Field("Adid: ", sessionFailure.adid);
    Field("JsonResponse: ", sessionFailure.jsonResponse);
    Info("WillRetry: {}", Ads::BoolText(sessionFailure.willRetry));
}

void AdjustManager::DeferredDeeplinkDelegate(const std::optional<std::string>& deeplinkURL) {
    Info("Deferred deeplink reported!");
    // Unlike the fields that go through the helper, an absent link gets a line of its own.
    if (deeplinkURL)
        Info("Deeplink URL: {}", *deeplinkURL);
    else
        Info("Deeplink URL is null!");
}
