// Text paddings from the font's average character width and the indent.
#include "export/html/css/TextPaddings.h"

#include <gtest/gtest.h>

namespace tabra::html {
namespace {

TEST(TextPaddingsTest, PadsHalfACharacterAndSevenPixelsPerIndentLevel)
{
    struct Case {
        int32_t width;
        int32_t indent;
        int32_t left;
        int32_t right;
    };
    const Case cases[] = {{9, 0, 4, 4}, {9, 2, 18, 4}, {0, 1, 7, 0}, {9, -3, 4, 4}, {9, INT32_MAX, INT32_MAX, 4}};
    for (const Case& c : cases) {
        const TextPaddings out = textPaddings(c.width, c.indent);
        EXPECT_EQ(out.left, c.left) << c.width << " " << c.indent;
        EXPECT_EQ(out.right, c.right) << c.width << " " << c.indent;
    }
}

}  // namespace
}  // namespace tabra::html
