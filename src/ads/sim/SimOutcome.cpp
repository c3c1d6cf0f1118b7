#include "ads/sim/SimOutcome.h"

#include "platform/Runtime.h"

namespace AdSim {

bool Fills(double fillRate) {
    auto& rt = Platform::Runtime::Get();
    // Without a network no ad can be fetched.
    if (rt.app.InternetReachability() == Platform::Reachability::NotReachable) return false;
    if (fillRate >= 1) return true;
    if (fillRate <= 0) return false;
    return rt.random.Value() < fillRate;
}

}  // namespace AdSim
