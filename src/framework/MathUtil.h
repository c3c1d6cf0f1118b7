// Rounding half to even at a number of decimals, in single precision.
#pragma once

#include "platform/Component.h"

namespace BaseKestrel {

// A scene component in form only; its one operation is static.
class MathUtil : public Platform::Component {
public:
    static float Round(float value, int digits);
};

}  // namespace BaseKestrel
