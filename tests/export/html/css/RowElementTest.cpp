// Row openings: a table row with its class or inline style, or a positioned row layer.
#include "export/html/css/RowElement.h"

#include <gtest/gtest.h>

#include "core/Utf.h"

namespace tabra::html {
namespace {

// Compares the exact opening tag that rowElementOpening writes for a row, which depends on the
// layout mode and on what styleReference holds. That text is a class name by default and becomes
// the content of the STYLE attribute when inlineStyles is set. The spaces and line ends are part
// of the expectation.
TEST(RowElementTest, OpensATableRowOrARowLayer)
{
    struct Case {
        int32_t mode;
        int32_t variant;
        RowElementInput input;
        const char* expected;
    };
    // A layer without a class has to state its own position, while one with a class gives just the
    // top and, unless the class has it, the height. The y attribute with the row number appears
    // only in the web client layout. Variant 16 adds the zero top padding only when there is no
    // class. Compact output drops the line end after a table row.
    const Case cases[] = {
        {kTableLayout, 0, {}, "<TR>\n"},
        {kTableLayout, 0, {.styleReference = u"R3"}, "<TR CLASS=R3>\n"},
        {kTableLayout, 0, {.styleReference = u"font-size: 10pt; ", .inlineStyles = true, .compactOutput = true},
         "<TR STYLE=\"font-size: 10pt; \">"},
        {kPageLayout, 0, {.row = 4, .top = 20, .height = 17},
         "<DIV  STYLE=\"position: absolute; left: 0px; right: 0px; top:20px; height: 17px;\">"},
        {kPageLayout, 0, {.row = 4, .top = 20, .height = 17, .styleReference = u"R4", .classHasHeight = true},
         "<DIV CLASS=R4 STYLE=\"top:20px; \">"},
        {kWebClientLayout, 16, {.row = 4, .top = 20, .height = 17},
         "<DIV  STYLE=\"position: absolute; left: 0px; right: 0px; top:20px; padding-top: 0px;height: 17px;\" y=4>"},
        {kWebClientLayout, 0, {.row = 4, .top = 20, .height = 17},
         "<DIV  STYLE=\"position: absolute; left: 0px; right: 0px; top:20px; height: 17px;\" y=4>"},
        {kWebClientLayout, 16, {.row = 4, .top = 20, .height = 17, .styleReference = u"R4"},
         "<DIV CLASS=R4 STYLE=\"top:20px; height: 17px;\" y=4>"},
        // Inline declarations of a layer place it themselves.
        {kPageLayout, 0,
         {.row = 4, .top = 20, .height = 17, .styleReference = u"position: absolute; left: 0px; right: 0px;",
          .inlineStyles = true},
         "<DIV  STYLE=\"position: absolute; left: 0px; right: 0px;top:20px; height: 17px;\">"},
    };
    for (const Case& c : cases) {
        CssContext context;
        context.mode = c.mode;
        context.interfaceVariant = c.variant;
        EXPECT_EQ(core::narrow_utf8(rowElementOpening(context, c.input)), c.expected);
    }
}

}  // namespace
}  // namespace tabra::html
