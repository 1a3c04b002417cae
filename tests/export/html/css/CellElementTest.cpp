// Cell element openings: TD or positioned DIV, with classes, inline style and attributes.
#include "export/html/css/CellElement.h"

#include <gtest/gtest.h>

#include "core/Utf.h"
#include "export/html/css/LineBorder.h"
#include "model/format/CellFormatProperties.h"

namespace tabra::html {
namespace {

constexpr GUID kSolidLine = core::guid("{00000000-0000-0000-0000-000000000001}");

HtmlCellBox boxAt(core::Rect content, int32_t paddingLeft = 2, int32_t paddingRight = 2)
{
    HtmlCellBox box;
    box.contentRect = content;
    box.paddingLeft = paddingLeft;
    box.paddingRight = paddingRight;
    box.textColor = core::Color(0, 0, 0);
    return box;
}

TEST(CellElementTest, OpensTheElementOfEachLayout)
{
    const core::Rect content{10, 20, 110, 40};  // 100 wide, 20 high
    const HtmlCellBox plain = boxAt(content);
    HtmlCellBox narrow = boxAt({10, 20, 13, 40});
    narrow.noPaddingRoom = true;
    HtmlCellBox shifted = boxAt(content);
    shifted.doubleLeftShift = -3;
    shifted.doubleTopShift = -3;
    HtmlCellBox padded = boxAt(content, 3, 2);
    HtmlCellBox bordered = boxAt(content, 4, 5);
    bordered.rightBorder = core::Y4Border(1, 2, kSolidLine);
    bordered.bottomBorder = core::Y4Border(1, 1, kGridLineStyleClass);  // a grid line is not the cell's

    HtmlCellStyle classSized;
    classSized.width = 100;
    classSized.set(HtmlCellStyle::kWidth);
    CellFormat details;
    details.setProperty(kPropDetailsUse, 2);
    details.setProperty(kPropHyperLink, 1);
    CellFormat filled;
    filled.setProperty(kPropBackColor, 3);

    struct Case {
        int32_t mode;
        int32_t variant;
        bool rightToLeft;
        CellElementInput input;
        const char* expected;
    };
    const Case cases[] = {
        {kTableLayout, 0, false, {.box = &plain, .hasCell = true}, "<TD>"},
        {kTableLayout, 0, false,
         {.box = &plain, .formatHasPicture = true, .hasCell = true, .columnSpan = 2, .rowSpan = 3,
          .styleReference = u"R1C2"},
         "<TD CLASS=\"R1C2\" COLSPAN=2 ROWSPAN=3 STYLE=\"padding-left:0px!important;\">"},
        // The page layout writes no spans.
        {kPageLayout, 0, false, {.box = &plain, .hasCell = true, .columnSpan = 2, .styleReference = u"R1C2"},
         "<DIV CLASS=\"R1C2\" STYLE=\" left: 10px; width: 100px; height: 20px;\">"},
        // An empty position too narrow for its paddings, grid shown, no background.
        {kWebClientLayout, 0, false, {.box = &narrow, .xIndex = 7, .showGridLines = true},
         "<DIV CLASS=\"tbr_dcz tbr_dcg\" STYLE=\" left: 10px; width: 0px; height: 18px;\" x=7>"},
        {kWebClientLayout, 0, false, {.box = &plain, .format = &filled, .xIndex = 7, .showGridLines = true},
         "<DIV CLASS=\"tbr_dc\" STYLE=\" left: 10px; width: 100px; height: 18px;\" x=7>"},
        // A cell without a class: paddings, the cursor and the grid line below (not to the right).
        {kWebClientLayout, 0, true,
         {.box = &padded, .xIndex = 4, .hasCell = true, .rightGridLineAllowed = false, .noStartBorder = true,
          .showGridLines = true},
         "<DIV STYLE=\" right: 10px; width: 100px; height: 20px;padding-top: 1px;padding-left: 3px;"
         "cursor: url('ekelvosys/tabra/sheet.cur?sysver=9.1'), default;border-bottom: #c0c0c0 1px solid; "
         "border-right-style: none;\" x=4>"},
        // Its own class with the width and height, a double border's shifts, a continued area with an
        // object, a frame wider than the cell.
        {kWebClientLayout, 0, false,
         {.box = &shifted, .format = &details, .xIndex = 1, .hasCell = true, .cellHasDetails = true,
          .cellHoldsObject = true, .columnSpan = 2, .continuesArea = true, .inFrame = true,
          .frameArea = {1, 2, 3, 4}, .cellArea = {1, 2, 2, 4}, .clipOverflow = true, .spreadsHorizontally = true,
          .extraStyle = u"line-height: 12px;", .styleReference = u"R2C1", .classStyle = &classSized,
          .classHeight = 20, .showGridLines = true},
         "<DIV CLASS=\"R2C1 tbrcmnt\" cs=-2 STYLE=\" left: 7px; top: -3px;overflow:hidden; "
         "border-right-style: none;line-height: 12px;\" x=1 h=t sp=t>"},
        {kWebClientLayout, 0, false,
         {.box = &plain, .hasCell = true, .cellHasDetails = true, .rowSpan = 2, .styleReference = u"R2C1", .areaFlag = true},
         "<DIV CLASS=\"R2C1\" rs=2 STYLE=\" left: 10px; width: 100px; height: 20px;\" x=0 d=t dr=t>"},
        // Only the row's default cell has a class: the grid lines still come inline.
        {kWebClientLayout, 8, false,
         {.box = &plain, .rowDefaultCellReference = u"R5DC", .rowHasDefaultCellClass = true, .showGridLines = true},
         "<DIV CLASS=\"R5DC\" STYLE=\" left: 10px; width: 100px; height: 20px;border-right: #e5e5e5 1px solid;"
         "border-bottom: #e5e5e5 1px solid;\" x=0>"},
        // An empty position with a border of its own; no grid: one more pixel off the height.
        {kWebClientLayout, 0, false, {.box = &bordered},
         "<DIV CLASS=\"tbr_dc\" STYLE=\" left: 10px; width: 100px; height: 17px;padding-left: 4px;"
         "padding-right: 5px;border-right: #000000 2px solid; \" x=0>"},
        {kWebClientLayout, 16, false, {.box = &plain, .showGridLines = true},
         "<DIV CLASS=\"tbr_dc tbr_dcg\" STYLE=\" left: 10px; width: 100px; height: 17px;\" x=0>"},
        // A drawing cell of the table with inline styles.
        {kTableLayout, 0, false,
         {.box = &plain, .styleReference = u"color: #010203; ", .topLeft = true, .inlineStyles = true},
         "<TD ALIGN=LEFT VALIGN=TOP STYLE=\"color: #010203;  padding-left: 0;\">"},
        {kTableLayout, 0, false, {.box = &plain, .hasCell = true, .noStartBorder = true, .noTopBorder = true},
         "<TD STYLE=\" border-left-style: none; border-top-style: none;\">"},
        {kPageLayout, 0, false,
         {.box = &plain, .hasCell = true, .inFrame = true, .frameArea = {0, 0, 3, 3}, .cellArea = {1, 1, 2, 2},
          .styleReference = u"R1C1", .classHeight = 20},
         "<DIV CLASS=\"R1C1\" STYLE=\" left: 10px; width: 100px;\">"},
        {kTableLayout, 0, false,
         {.box = &plain, .hasCell = true, .inFrame = true, .frameArea = {0, 0, 3, 3}, .cellArea = {1, 1, 2, 2}},
         "<TD STYLE=\" border-left-style: none; border-right-style: none; border-top-style: none; "
         "border-bottom-style: none;\">"},
    };
    for (const Case& c : cases) {
        CssContext context;
        context.mode = c.mode;
        context.interfaceVariant = c.variant;
        context.rightToLeft = c.rightToLeft;
        context.platformVersion = u"9.1";
        EXPECT_EQ(core::narrow_utf8(cellElementOpening(context, c.input)), c.expected);
    }
}

TEST(CellElementTest, ClosesTheElement)
{
    CssContext table;
    CssContext layered;
    layered.mode = kPageLayout;
    EXPECT_EQ(cellElementClosing(table, false), u"</TD>\n");
    EXPECT_EQ(cellElementClosing(table, true), u"</TD>");
    EXPECT_EQ(cellElementClosing(layered, false), u"</DIV>");
}

}  // namespace
}  // namespace tabra::html
