/*
 * Checks at compile time that versions compare by first part, then second, then third.
 */
#include "model/interface/FormatVersion.h"

#include <gtest/gtest.h>

namespace tabra {
namespace {

TEST(FormatVersionTest, ComparesPartByPart)
{
    constexpr FormatVersion a{8, 3, 19};
    constexpr FormatVersion b{8, 3, 20};
    static_assert(a <= b && !(a >= b));
    static_assert(a < b && !(b < a) && !(a < a));
    static_assert(a == a && !(a == b));
    // The largest later parts do not outweigh a smaller first part.
    static_assert(FormatVersion{7, 65535, 65535} < FormatVersion{8, 0, 0});
    static_assert(FormatVersion{8, 4, 0} >= FormatVersion{8, 3, 65535});
}

}  // namespace
}  // namespace tabra
