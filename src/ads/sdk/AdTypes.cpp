/*
 * Formats ad infos, errors and impressions as single lines of labelled fields for logging.
 */
#include "ads/sdk/AdTypes.h"

#include <fmt/format.h>

namespace AdSdk {

std::string AdInfo::ToString() const {
    return fmt::format("adUnit: {}, adNetwork: {}, instanceName: {}, placement: {}", adUnit, adNetwork, instanceName,
                       placement);
}

std::string AdError::ToString() const { return fmt::format("code: {}, description: {}", code, message); }

// An absent revenue prints as "none", which keeps it distinct from a reported zero; allData is
// left out of the text.
std::string ImpressionData::ToString() const {
    return fmt::format("adUnit: {}, adNetwork: {}, instanceName: {}, placement: {}, revenue: {}", adUnit, adNetwork,
                       instanceName, placement, revenue ? fmt::format("{}", *revenue) : "none");
}

}  // namespace AdSdk
