// Cell texts as the spreadsheet writers put them into cells.
#include "model/export/CellTextLines.h"

#include <gtest/gtest.h>

#include "core/Utf.h"

namespace tabra {
namespace {

TEST(CellTextLinesTest, TabsAreExpandedLineEndsMadeLineFeedsAndLinesCounted)
{
    struct Case {
        std::u16string text;
        std::u16string expanded;
        uint32_t lines;
    };
    const Case cases[] = {
        {u"", u"", 1},
        {u"a\tb", u"a   b", 1},
        {u"\tx", u"    x", 1},
        {u"abcd\te", u"abcd    e", 1},
        {u"ab\ncd\tx", u"ab\ncd  x", 2},
        {u"x\r\ny\n", u"x\ny", 3},  // the last line feed goes, its line still counts
        {u"x\ry", u"x\ny", 2},
        {u"\n\n", u"\n", 3},
    };
    for (const Case& c : cases) {
        const CellTextLines result = expandTabsAndCountLines(c.text);
        EXPECT_EQ(result.text, c.expanded) << core::utf16_to_utf8(c.text);
        EXPECT_EQ(result.lineCount, c.lines) << core::utf16_to_utf8(c.text);
    }
}

}  // namespace
}  // namespace tabra
