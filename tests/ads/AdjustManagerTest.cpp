// Tests of the attribution start-up and of the lines its reports write.
#include "ads/AdjustManager.h"

#include <gtest/gtest.h>

#include "ads/AdsFixture.h"

namespace AdsTest {
namespace {

class AdjustManagerTest : public AdsFixture {
protected:
    // Token and SDK are set before the wake, because the start during the wake reads both. The
    // returned reference points into the fake SDK, which belongs to the fixture, so a test can
    // keep it and fire its delegates later.
    const AdSdk::AttributionConfig& Started() {
        auto& a = rt.world.Create("AdjustManager").AddComponent<AdjustManager>();
        a.appToken = "abc123def456";
        a.SetSdk(&sdks.attribution);
        rt.world.WakeNewComponents();
        EXPECT_TRUE(sdks.attribution.config.has_value());
        return *sdks.attribution.config;
    }
    // The text of every line written after `from` lines.
    std::vector<std::string> LinesSince(size_t from) {
        std::vector<std::string> out;
        const auto lines = logs.Lines();
        for (size_t i = from; i < lines.size(); ++i) {
            // The level is checked here for each line, so a report that wrote a warning or an
            // error would fail even with the right text.
            EXPECT_EQ(lines[i].level, "info") << lines[i].text;
            out.push_back(lines[i].text);
        }
        return out;
    }
    using Strings = std::vector<std::string>;
};

TEST_F(AdjustManagerTest, StartsInProductionWithVerboseLoggingToTheEngineLog) {
    const auto& c = Started();
    EXPECT_EQ(sdks.log.Calls(), Strings{"Attribution.Start"});
    EXPECT_EQ(c.appToken, "abc123def456");
    EXPECT_EQ(c.environment, AdSdk::Environment::Production);
    EXPECT_EQ(c.logLevel, AdSdk::LogLevel::Verbose);
    // The delegates have different signatures, so each is reduced to whether it is set before they
    // share one loop.
    for (bool set : {bool(c.logDelegate), bool(c.eventSuccess), bool(c.eventFailure), bool(c.sessionSuccess),
                     bool(c.sessionFailure), bool(c.deferredDeeplink), bool(c.attributionChanged)})
        EXPECT_TRUE(set);
    // The start may have written lines of its own; the count taken here marks where the lines of
    // the delegate begin.
    const size_t from = logs.Lines().size();
    c.logDelegate("[Adjust]v: sdk line");
    EXPECT_EQ(LinesSince(from), Strings{"[Adjust]v: sdk line"});
}

TEST_F(AdjustManagerTest, ReportsWriteTheirHeadingAndOnlyThePresentFields) {
    const auto& c = Started();
    size_t from = logs.Lines().size();
    AdSdk::AttributionReport report;
    report.trackerName = "Organic";
    report.network = "Organic";
    report.adid = "a1";
    c.attributionChanged(report);
    // The whole list is compared, so a heading, the order of the fields and the absence of unset
    // ones are checked at once.
    EXPECT_EQ(LinesSince(from), (Strings{"Attribution changed!", "Tracker name: Organic", "Network: Organic", "ADID: a1"}));

    from = logs.Lines().size();
    AdSdk::EventSuccess success;
    success.message = "ok";
    success.eventToken = "tok";
    success.jsonResponse = "{\"a\":1}";
    c.eventSuccess(success);
    EXPECT_EQ(LinesSince(from), (Strings{"Event tracked successfully!", "Message: ok", "EventToken: tok",
                                         "JsonResponse: {\"a\":1}"}));

    from = logs.Lines().size();
    AdSdk::EventFailure failure;
    failure.timestamp = "t";
    failure.callbackId = "cb";
    // A plain flag has no absent state, so its line is written in both cases: "True" here, and
    // "False" for the empty session failure below.
    failure.willRetry = true;
    c.eventFailure(failure);
    EXPECT_EQ(LinesSince(from), (Strings{"Event tracking failed!", "Timestamp: t", "CallbackId: cb", "WillRetry: True"}));

    from = logs.Lines().size();
    AdSdk::SessionSuccess session;
    session.adid = "a1";
    c.sessionSuccess(session);
    EXPECT_EQ(LinesSince(from), (Strings{"Session tracked successfully!", "Adid: a1"}));

    from = logs.Lines().size();
    // With nothing filled in, the heading and the retry flag are all that remains: two lines.
    c.sessionFailure(AdSdk::SessionFailure{});
    EXPECT_EQ(LinesSince(from), (Strings{"Session tracking failed!", "WillRetry: False"}));
}

TEST_F(AdjustManagerTest, DeferredDeeplinkWritesTheLinkOrSaysItIsNull) {
    const auto& c = Started();
    size_t from = logs.Lines().size();
    c.deferredDeeplink(std::string("game://level/3"));
    EXPECT_EQ(LinesSince(from), (Strings{"Deferred deeplink reported!", "Deeplink URL: game://level/3"}));
    from = logs.Lines().size();
    // An absent link still gives two lines, the second saying so, where an absent field of the
    // other reports gives none.
    c.deferredDeeplink(std::nullopt);
    EXPECT_EQ(LinesSince(from), (Strings{"Deferred deeplink reported!", "Deeplink URL is null!"}));
}

}  // namespace
}  // namespace AdsTest
