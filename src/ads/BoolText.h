// Booleans as the ads' log lines write them.
#pragma once

namespace Ads {

constexpr const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace Ads
