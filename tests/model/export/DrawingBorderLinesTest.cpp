// Rectangles outlined on some of their sides become one line per drawn side.
#include <gtest/gtest.h>

#include <vector>

#include "model/DocumentTestSupport.h"
#include "model/drawing/DrawingItem.h"
#include "model/export/DrawingBorderLines.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

using test::formatWith;

// Each test gives a drawing a known anchor and format, then compares the lines split from it by
// corner, format index and document.
class DrawingBorderLinesTest : public testing::Test {
protected:
    // The anchor runs from column 1, row 2, offsets 10 and 20, to column 5, row 7, offsets 30 and
    // 40. No two of these numbers are equal, so a line that takes a value from the wrong corner or
    // axis fails the comparison.
    core::ComPtr<DrawingItem> drawingOf(uint32_t kind, const CellFormat& format)
    {
        core::ComPtr<DrawingItem> drawing = DrawingItem::create();
        drawing->initialize(document.get(), kind);
        drawing->setAnchor({{1, 2, 10, 20}, {5, 7, 30, 40}});
        // The drawing refers to its format by index, so splitDrawingBorders needs the document as
        // well to find the sides.
        drawing->getContent().setFormatIndex(static_cast<uint64_t>(document->addFormat(format)));
        return drawing;
    }

    // Declared before document, so it is constructed first and destroyed last, and the document
    // lives wholly within it.
    test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> document = test::newDocument();
};

// The expected lines give the bits of the sides: 1 left, 2 top, 4 right, 8 bottom. So 14 = 2 + 4 +
// 8 yields top, right and bottom, in that order.
TEST_F(DrawingBorderLinesTest, EachDrawnSideBecomesALineTopLeftRightBottom)
{
    const CellCorner topLeft{1, 2, 10, 20};
    const CellCorner bottomRight{5, 7, 30, 40};
    // The mixed corners take column and x offset from one anchor corner, row and y offset from the
    // other.
    const CellCorner topRight{5, 2, 30, 20};
    const CellCorner bottomLeft{1, 7, 10, 40};
    const struct {
        uint32_t kind, sides;
        std::vector<CellArea> lines;
    } cases[] = {
        {kRectangleDrawing, 5, {{topLeft, bottomLeft}, {topRight, bottomRight}}},
        {kRectangleDrawing, 10, {{topLeft, topRight}, {bottomLeft, bottomRight}}},
        {kTextDrawing, 14, {{topLeft, topRight}, {topRight, bottomRight}, {bottomLeft, bottomRight}}},
        {kRectangleDrawing, 2, {{topLeft, topRight}}},
        // Outlined all round, or not a rectangle or text: no lines.
        {kRectangleDrawing, 15, {}},
        {kRectangleDrawing, 0x1F, {}},
        {kEllipseDrawing, 5, {}},
        {kLineDrawing, 5, {}},
        // No side at all: nothing to draw.
        {kRectangleDrawing, 0, {}},
    };
    for (const auto& c : cases) {
        const core::ComPtr<DrawingItem> drawing = drawingOf(c.kind, formatWith(kPropRightBorder, c.sides));
        std::vector<core::ComPtr<DrawingItem>> lines;
        splitDrawingBorders(*drawing, lines, *document);
        // Fatal on purpose: the loop below indexes c.lines by the position in lines.
        ASSERT_EQ(lines.size(), c.lines.size()) << c.kind << " " << c.sides;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i]->getDrawingType(), kLineDrawing);
            EXPECT_EQ(lines[i]->getAnchor(), c.lines[i]) << c.sides << " line " << i;
            // A line reuses the drawing's format index instead of getting a format of its own.
            EXPECT_EQ(lines[i]->getContent().getFormatIndex(), drawing->getContent().getFormatIndex());
            EXPECT_EQ(lines[i]->getDocument(), document.get());
        }
    }
}

TEST_F(DrawingBorderLinesTest, AFormatWithoutItsSidesOutlinesAllRound)
{
    // The sides property is absent here, which must give the same result as 15, not as a stored 0.
    const core::ComPtr<DrawingItem> drawing = drawingOf(kRectangleDrawing, formatWith({}));
    std::vector<core::ComPtr<DrawingItem>> lines;
    splitDrawingBorders(*drawing, lines, *document);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace tabra
