// Names of the SDKs' enumerations, as their log lines write them.
#include "ads/sdk/AnalyticsSdk.h"
#include "ads/sdk/AppOpenSdk.h"

namespace AdSdk {

// Tests for Foreground alone, so any other value reads as "Background".
const char* ToString(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

const char* ToString(DependencyStatus status) {
    // Has no default case, which lets compilers warn when a new status is added without a name.
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumeration, such as a cast integer. Without it the
    // function would end without returning a value, which is undefined behaviour.
    return "UnavailableOther";
}

}  // namespace AdSdk
