// Tests of the revenue reports: the analytics event and the attribution record of each paid
// impression, with their exact values.
#include <gtest/gtest.h>

#include <variant>

#include "ads/AdsFixture.h"

namespace AdsTest {
namespace {

using Value = std::variant<std::string, double>;
using Params = std::vector<std::pair<std::string, Value>>;

// Turns the SDK's parameters into pairs that compare with ==, in their original order, so a test
// checks names, values, value types and order together.
Params Flatten(const std::vector<AdSdk::Parameter>& parameters) {
    Params out;
    for (const auto& p : parameters) out.emplace_back(p.name, p.value);
    return out;
}

class RevenueTest : public AdsFixture {
protected:
    // The JSON text carries 0.0012 whatever `revenue` is. With an empty `revenue`, a report made
    // from the text instead of the field would therefore show up as a call.
    AdSdk::ImpressionData Impression(std::optional<double> revenue) {
        return {"interstitial", "ironSource", "Bidding", "DefaultPlacement", revenue, "{\"revenue\":0.0012}"};
    }
};

TEST_F(RevenueTest, ImpressionWithRevenueMakesOneEventAndOneRecordInDollars) {
    MakeManager();
    sdks.log.Clear();
    Fire(sdks.mediation.events.impressionDataReady, Impression(0.0012));
    // The log is shared by the fakes, so this also fixes the order: the analytics event first,
    // then the attribution record.
    EXPECT_EQ(sdks.log.Calls(), (std::vector<std::string>{"LogEvent:ad_impression", "TrackAdRevenue:ironsource_sdk"}));
    const auto events = sdks.analytics.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "ad_impression");
    // The unit name is the first field of the impression and the format is the third, "Bidding".
    EXPECT_EQ(Flatten(events[0].parameters), (Params{{"ad_platform", std::string("ironSource")},
                                                     {"ad_source", std::string("ironSource")},
                                                     {"ad_unit_name", std::string("interstitial")},
                                                     {"ad_format", std::string("Bidding")},
                                                     {"currency", std::string("USD")},
                                                     {"value", 0.0012}}));
    ASSERT_EQ(sdks.attribution.revenues.size(), 1u);
    const AdSdk::AdRevenue& r = sdks.attribution.revenues[0];
    EXPECT_EQ(r.source, "ironsource_sdk");
    // Compared exactly, with no tolerance: the double must pass through without a change of
    // precision.
    EXPECT_EQ(r.revenue, 0.0012);
    EXPECT_EQ(r.currency, "USD");
    EXPECT_EQ(r.network, "ironSource");
    EXPECT_EQ(r.unit, "interstitial");
    EXPECT_EQ(r.placement, "DefaultPlacement");
    EXPECT_EQ(CountLines("error", "=> Revenue  IronSourceToFirebase: 0.0012"), 1u);
    EXPECT_EQ(CountLines("error", "=> Revenue  IronSourceAdjust: 0.0012"), 1u);
}

TEST_F(RevenueTest, ImpressionWithoutRevenueMakesNoReportButItsTwoLines) {
    MakeManager();
    sdks.log.Clear();
    // Kept in a variable because the expected lines below are built from the same object.
    const auto impression = Impression(std::nullopt);
    Fire(sdks.mediation.events.impressionDataReady, impression);
    EXPECT_TRUE(sdks.log.Calls().empty());
    EXPECT_EQ(CountLines("info", "AdsManager : I got ImpressionDataReadyEvent ToString(): " + impression.ToString()), 1u);
    EXPECT_EQ(CountLines("info", "AdsManager : I got ImpressionDataReadyEvent allData: " + impression.allData), 1u);
}

// The amount comes in millionths of the currency unit: 1234 / 1,000,000 = 0.001234. The event
// carries that as a double, while the record goes through a float on its way.
TEST_F(RevenueTest, AppOpenPaidEventInEurosIsReportedInDollarsAndAsASinglePrecisionRecord) {
    AdsManager& m = MakeManager();
    sdks.log.Clear();
    m.sendRevenueAdmodToFirebase({1234, "EUR", 2});
    m.sendRevenueAdmodToAdjust({1234, "EUR", 2});
    const auto events = sdks.analytics.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Flatten(events[0].parameters), (Params{{"ad_platform", std::string("AdMob")},
                                                     {"ad_source", std::string("AdMob")},
                                                     {"value", 0.001234},
                                                     {"currency", std::string("USD")}}));
    ASSERT_EQ(sdks.attribution.revenues.size(), 1u);
    const AdSdk::AdRevenue& r = sdks.attribution.revenues[0];
    EXPECT_EQ(r.source, "admob_sdk");
    // This is the float nearest to 0.001234, widened back to double. The check after it makes sure
    // that the two really differ, so doing the division in double would fail here.
    EXPECT_EQ(r.revenue, 0.0012339999666437507);
    EXPECT_NE(r.revenue, 0.001234);
    EXPECT_EQ(r.currency, "EUR");
    // A paid app-open event brings no network, unit or placement, and the record leaves them empty
    // instead of filling in a default.
    EXPECT_FALSE(r.network || r.unit || r.placement);
    EXPECT_EQ(CountLines("error", "=> Revenue  AdmodToFirebase: 0.001234"), 1u);
    // The single-precision value still reads 0.001234 in the log, since the extra digits appear
    // only once it is widened.
    EXPECT_EQ(CountLines("error", "=> Revenue  AdmodToAdjust: 0.001234"), 1u);
}

}  // namespace
}  // namespace AdsTest
