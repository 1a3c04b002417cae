// Whether a cell's rounded width falls short of the next column's rounded position.
#include "export/html/css/WidthCorrection.h"

#include <gtest/gtest.h>

namespace tabra::html {
namespace {

TEST(WidthCorrectionTest, ComparesTheRoundedWidthWithTheNextColumnsRoundedPosition)
{
    struct Case {
        WidthCorrectionInput input;
        bool expected;
    };
    const Case cases[] = {
        // 600 dots per inch: 3 units round to 0 pixels, 6 units to 1.
        {{.areaLeft = 3, .areaRight = 6, .columnLeft = 3, .nextColumnLeft = 6, .horizontalResolution = 600}, true},
        {{.areaLeft = 0, .areaRight = 50, .columnLeft = 0, .nextColumnLeft = 50, .horizontalResolution = 600}, false},
        // An origin moves every position alike.
        {{.areaLeft = 103, .areaRight = 106, .columnLeft = 103, .nextColumnLeft = 106, .originX = 100,
          .horizontalResolution = 600},
         true},
        // Screen resolution: pixels are units, nothing is lost.
        {{.areaLeft = 7, .areaRight = 30, .columnLeft = 7, .nextColumnLeft = 30, .horizontalResolution = 96}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(needsWidthCorrection(c.input), c.expected) << c.input.areaLeft;
}

}  // namespace
}  // namespace tabra::html
