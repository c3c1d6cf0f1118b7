// The ease curves of the tween library: how the fraction t of a tween's time maps to the fraction of
// its way from the start value to the end value.
#pragma once

namespace Tweening {

enum class Ease { Linear, InCubic, InOutQuad };

// The eased fraction for t in [0, 1]; every curve gives exactly 0 at t = 0 and exactly 1 at t = 1.
float Evaluate(Ease ease, float t);

}  // namespace Tweening
