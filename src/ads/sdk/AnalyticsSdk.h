// The analytics SDK as the game uses it: the dependency check (answered on a worker thread), the data
// collection switch and events with typed parameters.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace AdSdk {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther
};
const char* ToString(DependencyStatus status);

struct Parameter {
    std::string name;
    std::variant<std::string, double> value;
};

class AnalyticsSdk {
public:
    static constexpr const char* EVENT_APP_OPEN = "app_open";  // the predefined app-open event

    virtual ~AnalyticsSdk() = default;
    // Checks, and where possible fixes, the SDK's dependencies; `done` runs on a worker thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) = 0;
};

}  // namespace AdSdk
