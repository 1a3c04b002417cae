// Cells written as one: merged areas, runs across selected columns and, in the table layout,
// texts that overflow into empty neighbours.
#include "export/html/css/CellSpans.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PrintSettings.h"
#include "model/DocumentTestSupport.h"
#include "model/format/CellFormatProperties.h"
#include "model/merge/MergeEntry.h"
#include "model/sheet/ColumnSet.h"

namespace tabra::html {
namespace {

using test::formatWith;

// Gives each test a new document with three columns and one registered line, whose index the tests
// use as a border property.
class CellSpansTest : public testing::Test {
protected:
    CellSpansTest()
    {
        core::register_print_settings(process_.process());
        document = test::newDocument();
        document->getDefaultColumnSet()->setColumnCount(3);
        line = static_cast<uint32_t>(document->addLine(core::Y4Line(1, 1, core::kDefaultLineStyleClass)));
    }

    // An empty text still stores a record with its format, so the position exists and has a look
    // but no text. Calling this again for the same position replaces what was there.
    void setText(int32_t row, int32_t column, const std::u16string& text, const CellFormat& format = {})
    {
        ContentRecord content;
        if (!text.empty()) content.setTextString(text);
        content.setFormatIndex(static_cast<uint64_t>(document->addFormat(format)));
        document->setCellContent(row, column, content);
    }

    // The spans of the first rows in the mode, as "left-right owner" per span ("r" the row).
    std::vector<std::string> spans(int32_t mode, int32_t rows = 1)
    {
        CellSpanMap map;
        CellSpanOptions options;
        options.mode = mode;
        options.noFillerColumn = true;
        // The end row is inclusive: three rows give an area from row 0 to row 2. The last column
        // matches the three columns of the document.
        options.area = {.firstRow = 0, .endRow = rows - 1, .firstColumn = 0, .lastColumn = 2};
        CellSpans(*document, options, map).registerRowSpans(-1);
        std::vector<std::string> out;
        // Each span reads top:left-bottom:right and then the owner's row:column. For example,
        // "0:1-1:2 0:1" covers rows 0 to 1 and columns 1 to 2 and belongs to the cell in row 0,
        // column 1.
        for (const CellSpan& s : map.spans())
            out.push_back(std::to_string(s.top) + ":" + std::to_string(s.left) + "-" + std::to_string(s.bottom) + ":" +
                          std::to_string(s.right) + " " + std::to_string(s.ownerRow) + ":" +
                          std::to_string(s.ownerColumn));
        return out;
    }

    // Declared before the document, so it is destroyed after the document has been released.
    test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> document;
    uint32_t line = 0;
};

using Spans = std::vector<std::string>;

TEST_F(CellSpansTest, AMergedAreaIsOneSpanOwnedByItsTopLeftCell)
{
    // The rectangle is given as left, top, right, bottom, all inclusive. It covers two rows, yet
    // both layouts list it once.
    document->mergeArea(MergeEntry({1, 0, 2, 1}, MergeEntry::kMerge, document->getDefaultColumnSet()));
    setText(0, 1, u"x");
    EXPECT_EQ(spans(kTableLayout, 3), (Spans{"0:1-1:2 0:1"}));
    EXPECT_EQ(spans(kPageLayout, 3), (Spans{"0:1-1:2 0:1"}));
}

TEST_F(CellSpansTest, ATableLayoutTextOverflowsIntoEmptyNeighboursOfTheSameLook)
{
    struct Case {
        const char* name;
        int32_t textColumn;
        uint32_t alignment;
        int thirdProperty;  // set in column 2, an empty cell (-1 none)
        Spans expected;
    };
    const Case cases[] = {
        {"left text runs right", 0, 0, -1, {"0:0-0:2 0:0"}},
        {"up to a left border", 0, 0, kPropLeftBorder, {"0:0-0:1 0:0"}},
        {"not into another background", 0, 0, kPropBackColor, {"0:0-0:1 0:0"}},
        {"right text runs left", 2, 2, -1, {"0:0-0:2 0:2"}},
        {"centred text both ways", 1, 6, -1, {"0:0-0:2 0:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document per case keeps cells and formats of the previous case out. The line has
        // to be added again, since its index belongs to the document it was added to.
        document = test::newDocument();
        document->getDefaultColumnSet()->setColumnCount(3);
        line = static_cast<uint32_t>(document->addLine(core::Y4Line(1, 1, core::kDefaultLineStyleClass)));
        CellFormat third;
        if (c.thirdProperty == kPropLeftBorder) third.setProperty(kPropLeftBorder, line);
        if (c.thirdProperty == kPropBackColor)
            third.setProperty(kPropBackColor, static_cast<uint32_t>(document->addColor(core::Color(255, 255, 0))));
        // The neighbours get records without text before the text itself is set. When the text
        // sits in column 2, the special format is not used.
        for (int32_t column = 0; column < 3; ++column)
            if (column != c.textColumn) setText(0, column, u"", column == 2 ? third : CellFormat());
        setText(0, c.textColumn, u"a long text", formatWith({{kPropHorizontalAlignment, c.alignment}}));
        // A text in column 0 stops at column 1 when column 2 has a left border or a different
        // background. Without either it runs on to column 2.
        EXPECT_EQ(spans(kTableLayout), c.expected);
        EXPECT_EQ(spans(kPageLayout), Spans{}) << "no overflow in the layered layouts";
    }
}

TEST_F(CellSpansTest, CellsThatPlaceTextAcrossSelectedColumnsRunTogether)
{
    // The property is set on the row alone. The cells carry empty formats and still join into one
    // run.
    document->setRowFormat(0, formatWith({{kPropBySelectedColumns, 1}}));
    for (int32_t column = 0; column < 3; ++column) setText(0, column, u"");
    EXPECT_EQ(spans(kPageLayout), (Spans{"0:0-0:2 0:0"}));

    CellSpanMap map;
    CellSpans cells(*document, {}, map);
    setText(0, 1, u"middle");
    // The run starts at the cell that is asked for and goes right. It doesn't reach back to the
    // empty column 0.
    const std::optional<CellSpan> fromMiddle = cells.cellSpan(0, 1);
    ASSERT_TRUE(fromMiddle);
    EXPECT_EQ(*fromMiddle, (CellSpan{.left = 1, .top = 0, .right = 2, .bottom = 0, .ownerColumn = 1, .ownerRow = 0}));
    // A right border ends the run at its cell.
    setText(0, 1, u"", formatWith({{kPropRightBorder, line}}));
    // The cell with the border is still part of the run, so it ends at column 1 and not at column
    // 0. The same object answers with the changed cell, without being built again.
    EXPECT_EQ(*cells.cellSpan(0, 0), (CellSpan{.left = 0, .top = 0, .right = 1, .bottom = 0}));
    // A negative row is no cell position and gives no span.
    EXPECT_FALSE(cells.cellSpan(-1, 0));
}

TEST_F(CellSpansTest, TheGridStandsForAMissingRightOrBottomBorderOnlyInTheWebClientForm)
{
    CellSpanMap map;
    CellSpanOptions options;
    options.showGridLines = true;
    const CellFormat none;
    for (int32_t mode : {kTableLayout, kPageLayout, kWebClientLayout}) {
        options.mode = mode;
        CellSpans cells(*document, options, map);
        core::Y4Border border;
        // Grid lines are switched on for all three layouts, so the layout alone decides the answer
        // here.
        EXPECT_EQ(cells.hasVisibleRightBorder(none, &border, true), mode == kWebClientLayout) << mode;
        // With false as the last argument the grid doesn't stand in for the bottom border, even in
        // the web client layout.
        EXPECT_FALSE(cells.hasVisibleBottomBorder(none, &border, false));
        EXPECT_FALSE(cells.hasVisibleLeftBorder(none, &border));
        // The two calls that returned false come in between, so they must leave the style class
        // stored by the first call in place.
        if (mode == kWebClientLayout) {
            EXPECT_EQ(border.styleClass, core::guid("{512877D9-5E77-4EBD-98F8-F5A5F5B46691}"));
        }
    }
    // A line of the cell's own counts under default options too, and the border takes its type
    // from that line.
    const CellFormat lined = formatWith({{kPropTopBorder, line}});
    core::Y4Border border;
    EXPECT_TRUE(CellSpans(*document, {}, map).hasVisibleTopBorder(lined, &border));
    EXPECT_EQ(border.type, 1u);
}

}  // namespace
}  // namespace tabra::html
