// The orchestrator's revenue reports: every paid impression becomes one analytics event and one
// attribution record.
#include "ads/AdsManager.h"

#include <vector>

#include "platform/Log.h"

using Platform::Log::Error;

namespace {
// Shared by both analytics reports, so mediation and app-open impressions land under one event
// name and differ by ad_platform.
constexpr const char* EVENT_AD_IMPRESSION = "ad_impression";
}  // namespace

// An impression without revenue sends no event at all, rather than one worth zero; the dereference
// below depends on that check. The instance name travels as ad_format.
void AdsManager::sendRevenueIronSourceToFirebase(const AdSdk::ImpressionData& impression) {
    if (!impression.revenue) return;
    auto* sdk = Analytics();
    if (!sdk) return;
    const double revenue = *impression.revenue;
    const std::vector<AdSdk::Parameter> parameters = {
        {"ad_platform", std::string("ironSource")}, {"ad_source", impression.adNetwork},
        {"ad_unit_name", impression.adUnit},        {"ad_format", impression.instanceName},
        {"currency", std::string("USD")},           {"value", revenue},
    };
    Error("=> Revenue  IronSourceToFirebase: {}", revenue);
    sdk->LogEvent(EVENT_AD_IMPRESSION, parameters);
}

// Skips impressions without revenue, like the analytics report. Unlike that one, it passes on the
// placement and leaves the instance name out.
void AdsManager::sendRevenueToIronSourceAdjust(const AdSdk::ImpressionData& impression) {
    if (!impression.revenue) return;
    auto* sdk = Attribution();
    if (!sdk) return;
    AdSdk::AdRevenue record;
    record.source = "ironsource_sdk";
    record.revenue = *impression.revenue;
    record.currency = "USD";
    record.network = impression.adNetwork;
    record.unit = impression.adUnit;
    record.placement = impression.placement;
    Error("=> Revenue  IronSourceAdjust: {}", record.revenue);
    sdk->TrackAdRevenue(record);
}

void AdsManager::sendRevenueAdmodToFirebase(const AdSdk::AdValue& value) {
    auto* sdk = Analytics();
    if (!sdk) return;
    // The analytics event is always in dollars, whatever the paid event names.
    const double amount = static_cast<double>(value.valueMicros) / 1000000.0;
    const std::vector<AdSdk::Parameter> parameters = {
        {"ad_platform", std::string("AdMob")},
        {"ad_source", std::string("AdMob")},
        {"value", amount},
        {"currency", std::string("USD")},
    };
    Error("=> Revenue  AdmodToFirebase: {}", amount);
    sdk->LogEvent(EVENT_AD_IMPRESSION, parameters);
}

// Keeps the paid event's own currency code, and leaves network, unit and placement absent because
// AdValue carries none of them.
void AdsManager::sendRevenueAdmodToAdjust(const AdSdk::AdValue& value) {
    auto* sdk = Attribution();
    if (!sdk) return;
    // Computed in single precision and widened, as the attribution records have always carried it.
    const float amount = static_cast<float>(value.valueMicros) / 1000000.0f;
    AdSdk::AdRevenue record;
    record.source = "admob_sdk";
    record.revenue = static_cast<double>(amount);
    record.currency = value.currencyCode;
    Error("=> Revenue  AdmodToAdjust: {}", amount);
    sdk->TrackAdRevenue(record);
}
