// Contrast ratios of text and background colours, and text colours moved until they reach one.
#include "core/ColorContrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

struct RatioCase {
    uint32_t first;
    uint32_t second;
    double ratio;
};

TEST(ColorContrastTest, RatiosOfKnownPairs)
{
    // Black on white is the largest ratio, a colour on itself the smallest; #767676 is the
    // lightest grey with 4.5 on white, #777777 just below it.
    const RatioCase cases[] = {{kBlack, kWhite, 21.0}, {kWhite, kBlack, 21.0}, {0x336699, 0x336699, 1.0},
                               {0x767676, kWhite, 4.54}, {0x777777, kWhite, 4.48}, {0x0000FF, kWhite, 4.0}};
    for (const RatioCase& c : cases)
        EXPECT_NEAR(core::contrast_ratio(c.first, c.second), c.ratio, 0.005) << std::hex << c.first << " " << c.second;
}

TEST(ColorContrastTest, AReadableColourStaysAsItIs)
{
    EXPECT_EQ(core::adjust_fore_color(kWhite, 0x202020, 6.0), 0x202020u);
    EXPECT_EQ(core::adjust_fore_color(kBlack, 0xE0E0E0, 6.0), 0xE0E0E0u);
    EXPECT_EQ(core::adjust_fore_color(kWhite, 0x767676, 4.5), 0x767676u);
}

TEST(ColorContrastTest, AColourTooCloseToTheBackgroundMovesJustFarEnough)
{
    const uint32_t backs[] = {kWhite, kBlack, 0xA0A0A0, 0x2050F0, 0xFFFFC0};
    const uint32_t fores[] = {0x23B2B2, 0xFFFFFF, 0x000000, 0x808080, 0x2222B2};
    for (const uint32_t back : backs)
        for (const uint32_t fore : fores) {
            const uint32_t moved = core::adjust_fore_color(back, fore, 6.0);
            const double best = std::max(core::contrast_ratio(back, kBlack), core::contrast_ratio(back, kWhite));
            // Where black or white reaches the contrast the moved colour does too; otherwise it is
            // the better of the two.
            if (best >= 6.0)
                EXPECT_GE(core::contrast_ratio(back, moved), 6.0) << std::hex << back << " " << fore;
            else
                EXPECT_DOUBLE_EQ(core::contrast_ratio(back, moved), best) << std::hex << back << " " << fore;
        }
    // A mid grey background needs more than any grey of its own side can give.
    EXPECT_EQ(core::adjust_fore_color(0x777777, 0x787878, 21.0), kBlack);
}

TEST(ColorContrastTest, OnlyTheRgbBitsCount)
{
    EXPECT_EQ(core::adjust_fore_color(0xFF000000 | kWhite, 0xFF202020, 6.0), 0x202020u);
}

}  // namespace
