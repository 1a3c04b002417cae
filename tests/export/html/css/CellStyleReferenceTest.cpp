// The class a position names, or its declarations with inline styles.
#include "export/html/css/CellStyleReference.h"

#include <gtest/gtest.h>

#include "core/Utf.h"

namespace tabra::html {
namespace {

using Style = HtmlCellStyle;

// Registers a row look and a sheet default, then asks for them first as class names and then as
// inline declarations.
TEST(CellStyleReferenceTest, NamesTheClassOrWritesItsDeclarations)
{
    CellStyleRegistry registry;
    Style row;
    row.font.setFaceName(u"Arial");
    row.font.logFont().height = 105;  // 10.5 pt: 10 whole points
    row.set(Style::kFont);
    // The column comes before the row in this call, so this is the look of row 3 itself.
    registry.findOrAddCellStyle(row, kRowItself, 3);
    Style sheet;
    sheet.textColor = core::Color(1, 2, 3);
    sheet.set(Style::kTextColor);
    registry.findOrAddCellStyle(sheet, kRowItself, kRowItself);

    CssContext table;
    EXPECT_EQ(cellStyleReference(registry, table, {}, kRowItself, 3), u"R3");
    // A cell with no look of its own gets nothing. It doesn't fall back to the class of its row.
    EXPECT_EQ(cellStyleReference(registry, table, {}, 0, 3), std::nullopt);
    // The sheet default was registered, but it has no class name to refer to.
    EXPECT_EQ(cellStyleReference(registry, table, {}, kRowItself, kRowItself), std::nullopt);

    struct Case {
        int32_t mode;
        StyleReferenceOptions options;
        const char* expected;
    };
    // The layered layouts put the position first and write the size with a decimal. Fractions are
    // dropped after enlarging: 10.5 pt times 1.25 is 13.125 and gives 13.0, while 10.5 alone gives
    // 10.0.
    const Case cases[] = {
        {kTableLayout, {.inlineStyles = true}, "font-family: 'Arial'; font-size: 10pt; font-style: normal; "},
        {kPageLayout, {.inlineStyles = true},
         "position: absolute; left: 0px; right: 0px;padding-top: 0px;font-family: 'Arial'; font-size: 10.0pt; "
         "font-style: normal; "},
        {kWebClientLayout, {.inlineStyles = true, .enlargement = 1.25, .zoomPercent = 100},
         "position: absolute; left: 0px; right: 0px;padding-top: 0px;font-family: 'Arial'; font-size: 13.0pt; "
         "font-style: normal; "},
    };
    for (const Case& c : cases) {
        CssContext context;
        context.mode = c.mode;
        const std::optional<std::u16string> text = cellStyleReference(registry, context, c.options, kRowItself, 3);
        ASSERT_TRUE(text);
        EXPECT_EQ(core::narrow_utf8(*text), c.expected);
    }
}

}  // namespace
}  // namespace tabra::html
