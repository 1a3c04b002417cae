// The style of rotated cell texts.
#include "export/html/css/RotatedText.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Utf.h"

namespace tabra::html {
namespace {

// Builds the expected transform text for an angle in whole CSS degrees, and the test below
// compares it with what rotatedTextStyle gives for an orientation in tenths of a degree. The sign
// turns over on the way: 600 becomes -60. The comparison is exact, so the order of the prefixed
// forms and the spaces count.
std::string transforms(int32_t angle)
{
    const std::string a = std::to_string(angle);
    return "-moz-transform: rotate(" + a + "deg); -webkit-transform: rotate(" + a + "deg); -o-transform: rotate(" + a +
           "deg); -ms-transform: rotate(" + a + "deg); transform: rotate(" + a + "deg);";
}

TEST(RotatedTextTest, PlacesAndTurnsTheText)
{
    struct Case {
        RotatedTextInput input;
        std::string expected;
    };
    // A full turn of 3600 and a half degree both give no style. At 60 degrees a text of 100 x 20
    // fills about 67 pixels in width, and half of 67 - 100 is about -16. The 90 degree case is
    // centred: (50 - 10) / 2 + 4 = 24 and (30 - 10) / 2 + 1 = 11. A bottom border takes 1 off the
    // bottom distance.
    const Case cases[] = {
        {{.orientation = 3600}, ""},
        {{.orientation = 5}, ""},
        {{.orientation = 600, .textWidth = 100, .textHeight = 20}, "left: -16px;bottom: 39px;" + transforms(-60)},
        {{.orientation = 600, .textWidth = 100, .textHeight = 20, .bottomBorder = true},
         "left: -16px;bottom: 38px;" + transforms(-60)},
        {{.orientation = -4500, .textWidth = 10, .textHeight = 10, .contentWidth = 50, .contentHeight = 30,
          .indentPadding = 4, .horizontalAlignment = 6, .verticalAlignment = 24},
         "left: 24px;top: 11px;" + transforms(90)},
        {{.orientation = 900, .horizontalAlignment = 4, .verticalAlignment = 3}, transforms(-90)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(core::narrow_utf8(rotatedTextStyle(c.input)), c.expected);
    }
}

}  // namespace
}  // namespace tabra::html
