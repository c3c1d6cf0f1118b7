// Rounding half to even at a number of decimals, in single precision.
#include "framework/MathUtil.h"

#include <cmath>

namespace BaseKestrel {

namespace {
bool IsEven(float whole) { return std::fmod(whole, 2.0f) == 0; }
}  // namespace

float MathUtil::Round(float value, int digits) {
    const float scale = std::pow(10.0f, static_cast<float>(digits));
    const float x = value * scale;
    float whole = 0;
    const float fraction = std::modf(x, &whole);  // both carry the sign of x
    float result = 0;
    if (x >= 0)
        result = fraction != 0.5f ? std::floor(x + 0.5f) : (IsEven(whole) ? whole : whole + 1);
    else
        result = fraction != -0.5f ? std::ceil(x - 0.5f) : (IsEven(whole) ? whole : whole - 1);
    return result / scale;
}

}  // namespace BaseKestrel
