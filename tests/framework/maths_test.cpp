// The maths functions: a square is the product, rounded once, on every runtime.
#include <gtest/gtest.h>

#include <cmath>

#include "maths.h"

namespace {

TEST(MathsTest, ASquareIsTheProductRoundedOnce) {
    // A runtime exponent keeps the compiler from turning the power into a product itself.
    volatile double two = 2;
    // Standard deviations whose square the C library's pow misses by one unit in the last place.
    for (const double sd : {8.9453193644654529, 12.83494101062753, 96.969316783369194, -3.0, 0.0}) {
        SCOPED_TRACE(sd);
        EXPECT_EQ(RuntimePow(sd, two), sd * sd);
    }
    EXPECT_EQ(RuntimePow(9.0, 0.5), 3.0);
    EXPECT_EQ(RuntimePow(2.0, -1.0), 0.5);
}

}  // namespace
