// The attribution SDK as the game uses it: configuration, start, what it reports back, and ad-revenue
// records.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace AdSdk {

enum class Environment { Sandbox, Production };
enum class LogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

// Each field is optional, so a value that was not reported stays distinct from an empty text.
struct AttributionReport {
    std::optional<std::string> trackerName, trackerToken, network, campaign, adgroup, creative, clickLabel, adid;
};
struct EventSuccess {
    std::optional<std::string> message, timestamp, adid, eventToken, callbackId, jsonResponse;
};
// Carries the same fields as EventSuccess, plus whether the SDK will try again.
struct EventFailure {
    std::optional<std::string> message, timestamp, adid, eventToken, callbackId, jsonResponse;
    bool willRetry = false;
};
struct SessionSuccess {
    std::optional<std::string> message, timestamp, adid, jsonResponse;
};
struct SessionFailure {
    std::optional<std::string> message, timestamp, adid, jsonResponse;
    bool willRetry = false;
};

// The callbacks start out empty, and calling an empty std::function throws, so each must be set or
// tested before use.
struct AttributionConfig {
    std::string appToken;
    // Sandbox has to be chosen explicitly; a config left alone reports to production.
    Environment environment = Environment::Production;
    LogLevel logLevel = LogLevel::Info;
    std::function<void(const std::string&)> logDelegate;
    std::function<void(const EventSuccess&)> eventSuccess;
    std::function<void(const EventFailure&)> eventFailure;
    std::function<void(const SessionSuccess&)> sessionSuccess;
    std::function<void(const SessionFailure&)> sessionFailure;
    std::function<void(const std::optional<std::string>&)> deferredDeeplink;
    std::function<void(const AttributionReport&)> attributionChanged;
};

// Revenue is in whole units of the currency, not micro-units: the app-open report divides by
// 1,000,000 first. The optional fields are filled by the mediation report and stay absent in the
// app-open one.
struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::optional<std::string> network, unit, placement;
};

class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace AdSdk
