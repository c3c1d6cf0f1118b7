// What the ad SDKs hand to the game: ad infos, errors, impressions and paid values, each with the text
// form the SDK logs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace AdSdk {

// A mediation SDK's description of the ad an event is about.
struct AdInfo {
    std::string adUnit;
    std::string adNetwork;
    std::string instanceName;
    std::string placement;
    std::string ToString() const;
};

struct AdError {
    int code = 0;
    std::string message;
    std::string ToString() const;
};

// One impression as the mediation SDK reports it; revenue is in US dollars and may be absent.
struct ImpressionData {
    std::string adUnit;
    std::string adNetwork;
    std::string instanceName;
    std::string placement;
    std::optional<double> revenue;
    std::string allData;  // the SDK's raw data string
    std::string ToString() const;
};

// A paid event of an app-open ad: the value in micro-units of the currency.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
    int precision = 0;
};

}  // namespace AdSdk
