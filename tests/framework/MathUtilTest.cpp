// Tests of rounding half to even.
#include "framework/MathUtil.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of values through Round and compares exactly, without a tolerance: a tie goes to
// the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
struct RoundCase {
    float value;
    int digits;
    float expected;
};

TEST(MathUtilTest, RoundsHalfToEvenAtTheGivenDecimals) {
    // Negative digits round left of the decimal point: 12.5 at -1 gives 10.
    const RoundCase cases[] = {
        {2.5f, 0, 2},     {3.5f, 0, 4},     {-2.5f, 0, -2},    {-3.5f, 0, -4},  {1.25f, 1, 1.2f},
        {0.5f, 0, 0},     {-0.5f, 0, 0},    {2.4f, 0, 2},      {2.6f, 0, 3},    {-2.6f, 0, -3},
        {1.375f, 2, 1.38f}, {12.5f, -1, 10}, {0, 3, 0},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " at " << c.digits);
        EXPECT_EQ(BaseKestrel::MathUtil::Round(c.value, c.digits), c.expected);
    }
}

}  // namespace
