#include "ads/sim/SimOutcome.h"

#include "platform/Runtime.h"

namespace AdSim {

bool Fills(double fillRate) {
    if (fillRate >= 1) return true;
    if (fillRate <= 0) return false;
    return Platform::Runtime::Get().random.Value() < fillRate;
}

}  // namespace AdSim
