/*
 * Checks the mapping between small alignment codes and stored alignment values, for horizontal and
 * vertical alignment. Each test walks a table of pairs in both directions, then feeds in values
 * outside it. The fallbacks differ: unknown horizontal input gives left, code 0, while unknown
 * vertical input gives bottom, code 2.
 */
#include "model/format/AlignmentCodes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

namespace tabra {
namespace {

TEST(AlignmentCodesTest, HorizontalCodesAndStoredValuesMapBothWays)
{
    struct Case {
        uint32_t code;
        uint32_t stored;
    };
    const Case cases[] = {{0, kAlignLeft}, {1, kAlignCenter}, {2, kAlignRight}, {3, kAlignJustify}, {4, kAlignAutomatic}};
    for (const Case& c : cases) {
        EXPECT_EQ(storedHorizontalAlignment(c.code), c.stored) << c.code;
        EXPECT_EQ(horizontalAlignmentCode(c.stored), c.code) << c.stored;
    }
    for (uint32_t code : {5u, 6u, 0xFFFFFFFFu}) EXPECT_EQ(storedHorizontalAlignment(code), uint32_t(kAlignLeft)) << code;
    // 1 is the code for centre but not a stored value, so it falls back to 0 here.
    for (uint32_t stored : {1u, 3u, 7u, 0xFFFFFFFFu}) EXPECT_EQ(horizontalAlignmentCode(stored), 0u) << stored;
    // An absent alignment reads as automatic, unlike an unknown one, which reads as left.
    EXPECT_EQ(horizontalAlignmentCode(kAbsentHorizontalAlignment), 4u);
}

TEST(AlignmentCodesTest, VerticalCodesAndStoredValuesMapBothWays)
{
    struct Case {
        uint32_t code;
        uint32_t stored;
    };
    const Case cases[] = {{0, kAlignTop}, {1, kAlignMiddle}, {2, kAlignBottom}};
    for (const Case& c : cases) {
        EXPECT_EQ(storedVerticalAlignment(c.code), c.stored) << c.code;
        EXPECT_EQ(verticalAlignmentCode(c.stored), c.code) << c.stored;
    }
    for (uint32_t code : {3u, 0xFFFFFFFFu}) EXPECT_EQ(storedVerticalAlignment(code), kAlignBottom) << code;
    for (uint32_t stored : {1u, 23u, 25u, 0xFFFFFFFFu}) EXPECT_EQ(verticalAlignmentCode(stored), 2u) << stored;
    EXPECT_EQ(verticalAlignmentCode(kAbsentVerticalAlignment), 2u);
}

}  // namespace
}  // namespace tabra
