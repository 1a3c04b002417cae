// Font sizes at the writer's enlargement and zoom.
#include "export/html/css/FontScale.h"

#include <gtest/gtest.h>

namespace tabra::html {
namespace {

TEST(FontScaleTest, EnlargesOnlyTheEnlargedInterfaceVariants)
{
    for (int32_t variant : {8, 16, 32}) {
        EXPECT_EQ(enlargementFactor(variant, false), 1.25) << variant;
        EXPECT_EQ(enlargementFactor(variant, true), 1.0) << variant;
    }
    for (int32_t variant : {0, 24, 4}) EXPECT_EQ(enlargementFactor(variant, false), 1.0) << variant;
}

TEST(FontScaleTest, TurnsPointSizesIntoPixelsAndScalesPixelSizes)
{
    struct Case {
        int32_t size;
        double factor;
        int32_t height;
    };
    const Case cases[] = {
        {100, 1.0, -13},  // 10 pt at 96 dots per inch
        {100, 1.25, -17},
        {0, 1.25, 0},
        {-13, 1.25, -16},  // pixels: multiplied and truncated
        {-11, 1.0, -11},
    };
    for (const Case& c : cases) EXPECT_EQ(scaledFontHeight(c.size, c.factor), c.height) << c.size << " " << c.factor;
    // A damaged file's pixel size stops at the limit.
    EXPECT_EQ(scaledFontHeight(-2'000'000'000, 1.25), INT32_MIN);
}

TEST(FontScaleTest, GivesThePixelHeightAtTheZoom)
{
    struct Case {
        int32_t size;
        double factor;
        int32_t zoom;
        int32_t height;
        double pixels;
    };
    const Case cases[] = {
        {100, 1.0, 100, -13, -13},       // -13.33 keeps its whole part
        {110, 1.0, 100, -15, -14.6667},  // -14.67 stays fractional
        {100, 1.25, 200, -33, -33},      // -33.33
        {-12, 1.25, 100, -15, -15},
        {-12, 1.0, 150, -18, -18},
        // A great zoom: the whole height agrees with the size. The pixel size of a damaged file's
        // font stops at the limit.
        {100, 1.0, 30'000'000, -4'000'000, -4'000'000},
        {100, 1.25, 1'000'000'000, -166'666'667, -166'666'666.6667},
        {INT32_MIN, 1.25, 100, INT32_MIN, INT32_MIN * 1.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const FontPixelHeight out = fontPixelHeight(c.size, c.factor, c.zoom);
        EXPECT_EQ(out.height, c.height);
        EXPECT_NEAR(out.size, c.pixels, 1e-4);
    }
}

}  // namespace
}  // namespace tabra::html
