// The property masks of clear operations.
#include "model/format/ClearParts.h"

#include <gtest/gtest.h>

namespace tabra {
namespace {

TEST(ClearPartsTest, MaskOfParts)
{
    struct Case {
        int parts;
        uint64_t mask;
    };
    // Parts 1, 2 and 4 add bits, so 7 gives the union of their masks. Parts 8 and 16 take bits
    // away: 15 is 7 without 0x80000000, and 24 alone gives 0.
    const Case cases[] = {
        {-1, ~uint64_t{0}},
        {0, 0},
        {1, 0x1A000000008000},
        {2, 0xD1247FC1},
        {4, 0x3E},
        {7, 0x1A0000D124FFFF},
        {15, 0x1A00005124FFFF},
        {18, 0xC0003EC1},
        {8, 0},
        {24, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(tabra::formatMaskForParts(c.parts), c.mask) << c.parts;
}

}  // namespace
}  // namespace tabra
