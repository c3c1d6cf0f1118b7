// The four ad and analytics SDKs of one run, as the app hands them to the scenes: the desktop simulator,
// a phone's real SDKs, or a test's fakes. The app owns them; they outlive every scene.
#pragma once

#include "ads/sdk/AnalyticsSdk.h"
#include "ads/sdk/AppOpenSdk.h"
#include "ads/sdk/AttributionSdk.h"
#include "ads/sdk/MediationSdk.h"

namespace AdSdk {

struct AdSdks {
    MediationSdk* mediation = nullptr;
    AppOpenSdk* appOpen = nullptr;
    AnalyticsSdk* analytics = nullptr;
    AttributionSdk* attribution = nullptr;
};

}  // namespace AdSdk
