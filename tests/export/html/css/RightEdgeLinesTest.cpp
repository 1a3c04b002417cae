// The right grid line of a cell next to spans, and the border of an area's last column.
#include "export/html/css/RightEdgeLines.h"

#include <gtest/gtest.h>


#include "core/PrintSettings.h"
#include "model/DocumentTestSupport.h"
#include "model/format/CellFormatProperties.h"
#include "model/sheet/ColumnSet.h"

namespace tabra::html {
namespace {

using test::formatWith;

// Covers two questions about a cell's right side: whether its grid line may be drawn next to a
// span, and which border it takes over from the last column of its area. The fixture builds a
// document of four columns with one line style, and setCell fills it with cells whose formats
// refer to lines and colours by the index the document gave out. Such an index is valid only in
// its own document, so a test that replaces the document must also add the line again. The span
// test hands the same CellSpanMap to CellSpans and to the function under test.
class RightEdgeLinesTest : public testing::Test {
protected:
    RightEdgeLinesTest()
    {
        core::register_print_settings(process_.process());
        document = test::newDocument();
        document->getDefaultColumnSet()->setColumnCount(4);
        line = static_cast<uint32_t>(document->addLine(core::Y4Line(1, 2, core::kDefaultLineStyleClass)));
    }

    // The text makes the cell hold content even when its format is empty, so a cell without
    // borders still differs from a missing one.
    void setCell(int32_t row, int32_t column, const CellFormat& format = {})
    {
        ContentRecord content;
        content.setTextString(u"x");
        content.setFormatIndex(static_cast<uint64_t>(document->addFormat(format)));
        document->setCellContent(row, column, content);
    }

    // Declared before the document, so it is destroyed after it.
    test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> document;
    uint32_t line = 0;
};

TEST_F(RightEdgeLinesTest, TheGridLineStopsWhereASpanOwnerDrawsItsLeftEdge)
{
    struct Case {
        const char* name;
        bool neighbourCell;      // a cell at the owner (0, 1)
        bool ownerLeftBorder;    // that cell draws a left border
        bool spanned;            // columns 1-2 of rows 0-1 are one span
        int32_t row;             // the row asked about, at column 0
        core::Rect area;         // the asking cell's area
        bool allowed;
    };
    // Column 0 asks about the span starting at column 1. When both cover the same rows, the line
    // is allowed even though the owner has a left border. When the span is taller, an owner with a
    // left border forbids the line, and so does a row that lies below the span's first row, with
    // or without that border.
    const Case cases[] = {
        {"empty neighbour", false, false, false, 0, {0, 0, 0, 0}, true},
        {"single neighbour cell", true, true, false, 0, {0, 0, 0, 0}, true},
        {"span of the same rows", true, true, true, 0, {0, 0, 0, 1}, true},
        {"taller span, owner without border", true, false, true, 0, {0, 0, 0, 0}, true},
        {"taller span, owner with border", true, true, true, 0, {0, 0, 0, 0}, false},
        {"inside a span from an earlier row", true, false, true, 1, {0, 1, 0, 1}, false},
        {"empty span owner starting here", false, false, true, 0, {0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        // Each case gets a new document, so that the neighbour cell of one case is not found by
        // the next.
        document = test::newDocument();
        document->getDefaultColumnSet()->setColumnCount(4);
        line = static_cast<uint32_t>(document->addLine(core::Y4Line(1, 2, core::kDefaultLineStyleClass)));
        if (c.neighbourCell) setCell(0, 1, c.ownerLeftBorder ? formatWith({{kPropLeftBorder, line}}) : CellFormat());
        CellSpanMap map;
        // Columns 1 to 2 and rows 0 to 1, owned by the cell at row 0, column 1. The map is filled
        // before CellSpans is built on it.
        if (c.spanned) map.registerAreaCells(CellSpan{1, 0, 2, 1, 1, 0});
        CellSpans spans(*document, {}, map);
        EXPECT_EQ(rightGridLineAllowed(*document, map, spans, c.row, 0, c.area), c.allowed) << c.name;
    }
}

TEST_F(RightEdgeLinesTest, TheLastColumnsRightBorderWithItsColour)
{
    const uint32_t red = static_cast<uint32_t>(document->addColor(core::Color(255, 0, 0)));
    const uint32_t blue = static_cast<uint32_t>(document->addColor(core::Color(0, 0, 255)));
    // Both colours are set here, so the red result below shows that the border colour comes before
    // the background.
    setCell(0, 2, formatWith({{kPropRightBorder, line}, {kPropBorderColor, red}, {kPropBackColor, blue}}));
    setCell(1, 2, formatWith({{kPropRightBorder, line}, {kPropBackColor, blue}}));
    setCell(2, 2);
    const FormatColors colors(*document, false);
    const core::Rect area{0, 0, 2, 2};
    const CellFormat plain;
    const CellFormat ownBorder = formatWith({{kPropRightBorder, line}});

    // The cell asked about is in column 0, yet the border found is that of column 2, the right
    // edge of the area, in the same row.
    const std::optional<EdgeBorder> bordered = rightEdgeBorder(*document, colors, 0, area, 0, plain);
    ASSERT_TRUE(bordered);
    EXPECT_EQ(bordered->line, core::Y4Line(1, 2, core::kDefaultLineStyleClass));
    EXPECT_EQ(bordered->color, core::Color(255, 0, 0));
    const std::optional<EdgeBorder> backed = rightEdgeBorder(*document, colors, 1, area, 1, plain);
    ASSERT_TRUE(backed);
    EXPECT_EQ(backed->color, core::Color(0, 0, 255));  // no border colour: the background's

    EXPECT_FALSE(rightEdgeBorder(*document, colors, 0, area, 0, ownBorder));  // the cell draws its own
    EXPECT_FALSE(rightEdgeBorder(*document, colors, 0, area, 2, plain));      // the last column itself
    // The cell at row 2, column 2 exists but has no right border, so there is nothing to take
    // over.
    EXPECT_FALSE(rightEdgeBorder(*document, colors, 2, area, 0, plain));      // no border there
}

}  // namespace
}  // namespace tabra::html
