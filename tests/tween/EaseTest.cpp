// Tests of the ease curves at their ends.
#include "tween/Ease.h"

#include <gtest/gtest.h>

namespace {

using Tweening::Ease;

// Evaluates the ease curves directly, without a tween or clock: exact values at both ends, and the
// mirrored halves of InOutQuad.
TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : {Ease::Linear, Ease::InCubic, Ease::InOutQuad}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(Tweening::Evaluate(e, 0), 0);
        EXPECT_EQ(Tweening::Evaluate(e, 1), 1);
    }
}

TEST(EaseTest, InOutQuadIsSymmetricAboutTheMiddle) {
    // For example, 0.1 gives 0.02 and 0.9 gives 0.98.
    for (float t : {0.1f, 0.2f, 0.3f, 0.4f}) {
        SCOPED_TRACE(t);
        EXPECT_FLOAT_EQ(Tweening::Evaluate(Ease::InOutQuad, t) + Tweening::Evaluate(Ease::InOutQuad, 1 - t), 1);
    }
}

}  // namespace
