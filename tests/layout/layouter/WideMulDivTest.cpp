// Rounded a * b / c of the layouter: halves away from zero, clamped to 32 bits, exact for
// operands of any width (expected values from Python's integers), 32-bit ones and wide alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "layout/layouter/WideMulDiv.h"

namespace tabra {
namespace {

TEST(WideMulDivTest, RoundsHalvesAwayFromZeroAndClampsForOperandsOfAnyWidth)
{
    struct Case {
        int64_t a;
        int64_t b;
        int64_t c;
        int32_t expected;
    };
    const Case cases[] = {
        {7, 3, 2, 11},
        {-7, 3, 2, -11},
        {7, -3, -2, 11},
        {5, 1, 2, 3},
        {-5, 1, 2, -3},
        {2147483647, 2147483647, 2147483647, 2147483647},
        {-2147483647, 2147483647, 2147483647, -2147483647},
        {2147483647, 2147483647, 3, 2147483647},
        {-2147483647, 2147483647, 3, std::numeric_limits<int32_t>::min()},
        {2147483648, 2147483648, 4294967296, 1073741824},
        {-2147483648, 2147483648, 4294967297, -1073741824},
        {1099511627776, 1073741824, 35184372088832, 33554432},
        {2147483647, 2147483647, 4611686018427387903, 1},
        {2147483647, 2147483647, 4611686018427387904, 1},
        {-2147483647, 2147483647, -4611686018427387903, 1},
        {3, 2305843009213693952, 4611686018427387904, 2},
        {1, 1, std::numeric_limits<int64_t>::min(), 0},
        {12, 5, 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(wideMulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}

}  // namespace
}  // namespace tabra
