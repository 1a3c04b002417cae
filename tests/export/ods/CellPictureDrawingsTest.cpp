// Cell pictures taken out of their cells as picture drawings, the edges beside or above them
// that give their texts the rest of the cell, and the text drawings of texts that cannot stay
// beside their pictures.
#include "export/ods/grid/CellPictureDrawings.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Line.h"
#include "export/ods/OdsSheetFixture.h"
#include "export/ods/grid/SheetGridBuilder.h"
#include "export/ods/sheet/SheetGeometry.h"
#include "model/export/CellPicturePlace.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellPictureCodes.h"
#include "model/interface/IDocumentText.h"
#include "model/measure/UnitScale.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using test::formatWith;

// Puts a picture into the cell at row 0, column 1 and checks where the picture and its text end
// up. prepare comes first in the picture tests, because the cell's format needs the id it returns;
// putCell then stores the cell. buildSheetGrid turns the shared sheet into grid edges, text splits
// and extra drawings, which the tests read back from it. One test calls prepareSheetGeometry
// instead and follows the drawings on into numbered shapes, and the last one needs no picture and
// checks only how cell texts are cleaned.
class CellPictureDrawingsTest : public test::OdsSheetFixture {
protected:
    // Columns 40, 160 and 40 wide; a picture of 20 x 10 in the pool.
    uint32_t prepare(int32_t version = test::kCurrentVersion)
    {
        bindSheet(version);
        // The widths add up to column edges at 40, 200 and 240, so the cell under test lies
        // between 40 and 200 and an edge added for its text falls between those two.
        setWidths(defaultSet(), {40, 160, 40});
        return addPicture(20, 10);
    }
};

TEST_F(CellPictureDrawingsTest, ATextRightOfItsPictureGetsAnEdgeAtThePicturesRightInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const uint32_t picture = prepare();
    ASSERT_NE(picture, 0u);
    const CellFormat format = formatWith({{kPropPicIndex, picture}, {kPropTextPosition, kTextRight}});
    putCell(0, 1, format, u"beside");
    ods::buildSheetGrid(sheet);

    // The place is asked for by column and then row, {1, 0}, while putCell takes row and then
    // column, (0, 1); both mean the same cell.
    const CellPicturePlace place = placeCellPicture({1, 0}, format, *document, *layouter);
    int32_t left = 0;
    layouter->columnRangeExtentInView(defaultSet(), 1, 1, &left, nullptr);
    // The expected edge is worked out apart from the grid: the column's left, plus the picture's
    // offset within its cell, plus inset and width, gives the picture's right side in device
    // units. The sum is converted once, at the end, since columnEdges holds sheet units.
    const int32_t edge = UnitScale::fromDevice(*layouter->getMetrics(),
                                               left + place.topLeft.x - place.cell.left + place.inset + place.size.cx);
    // The edge has to lie strictly inside the cell; at 40 or 200 it would coincide with a column
    // edge and the four-edge list below would hold a value twice.
    ASSERT_GT(edge, 40);
    ASSERT_LT(edge, 200);
    EXPECT_EQ(sheet.grid.columnEdges, (std::vector<int32_t>{40, edge, 200, 240}));
    // The cell covers one more grid column; the edge is the right of its first.
    EXPECT_EQ(sheet.grid.extraGridColumns[0], (std::vector<int64_t>{0, 1, 0}));
    // The key is row and then column. The value counts within the cell's own grid columns, so it
    // is 0 here although the edge has index 1 in columnEdges.
    EXPECT_EQ(sheet.grid.textSplitColumns, (std::map<ods::CellKey, int64_t>{{{0, 1}, 0}}));

    // Only the picture leaves the cell. Its text stays there, in the part right of the edge, and
    // so no text drawing is made.
    ASSERT_EQ(sheet.extraDrawings.size(), 1u);
    const DrawingItem& drawing = *sheet.extraDrawings.front();
    EXPECT_EQ(drawing.getDrawingType(), kPictureDrawing);
    EXPECT_EQ(drawing.getPictureId(), picture);
    EXPECT_EQ(drawing.getPictureSizeMode(), kSizeModeFit);
    // Both corners of the anchor stay in column 1, so the drawing does not reach into the
    // neighbouring columns.
    EXPECT_EQ(drawing.getAnchor().first.column, 1);
    EXPECT_EQ(drawing.getAnchor().second.column, 1);
    EXPECT_TRUE(sheet.extraTextDrawings.empty());
    // Its outline is the drawing line of kind none.
    const CellFormat* own = document->getFormat(drawing.getContent().getFormatIndex());
    ASSERT_TRUE(own);
    // The border property holds an index into the document's lines, not the line itself, and has
    // to be looked up before it can be compared.
    const core::Y4Line line = document->getLine(static_cast<int32_t>(own->propertyOr(kPropLeftBorder, 0)));
    EXPECT_EQ(line, core::Y4Line(0, 1, core::kDrawingLineStyleClass));
    EXPECT_TRUE(own->hasProperty(kPropFont));
}

TEST_F(CellPictureDrawingsTest, AnEdgeOnAColumnEdgeMovesAPixelTowardTheTextInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const uint32_t picture = prepare();
    ASSERT_NE(picture, 0u);
    // A left-aligned picture with its text left of it: the edge would be the cell's own left edge.
    putCell(0, 1, formatWith({{kPropPicIndex, picture}, {kPropTextPosition, kTextLeft}, {kPropPicHorizontalAlignment, kAlignLeft}}),
            u"left");
    ods::buildSheetGrid(sheet);
    const int32_t pixel = UnitScale::fromDevice(*layouter->getMetrics(), 1);
    // If one pixel converted to 0 units, the expected list below would hold 40 twice and prove
    // nothing about the shift.
    ASSERT_GT(pixel, 0);
    // The picture's left side falls on 40, which is an edge already. The added edge therefore goes
    // one pixel into the cell, which keeps the edges strictly rising and still splits the cell in
    // two.
    EXPECT_EQ(sheet.grid.columnEdges, (std::vector<int32_t>{40, 40 + pixel, 200, 240}));
    EXPECT_EQ(sheet.grid.extraGridColumns[0], (std::vector<int64_t>{0, 1, 0}));
}

TEST_F(CellPictureDrawingsTest, ATextAboveItsPictureGetsARowEdgeInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const uint32_t picture = prepare();
    ASSERT_NE(picture, 0u);
    // At its own size at the bottom of the cell.
    putCell(0, 1, formatWith({{kPropPicIndex, picture}, {kPropTextPosition, kTextAbove}, {kPropPictureSizeMode, kSizeModeNatural}}),
            u"above");
    ods::buildSheetGrid(sheet);
    // The sheet's single row gives one edge at its bottom; the second comes from the split. The
    // size is asserted first because rowEdges[0] is read next.
    ASSERT_EQ(sheet.grid.rowEdges.size(), 2u);
    const int32_t edge = sheet.grid.rowEdges[0];
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, layouter->rowHeight(0));
    // There is one entry for each sheet row, so the 1 says that row 0 takes one grid row more than
    // usual.
    EXPECT_EQ(sheet.grid.extraGridRows, (std::vector<int64_t>{1}));
    EXPECT_EQ(sheet.grid.textSplitRows, (std::map<ods::CellKey, int64_t>{{{0, 1}, 0}}));
    // One grid row above the edge, one below, and the extra one.
    ASSERT_EQ(sheet.gridRows.size(), 3u);
    EXPECT_EQ(sheet.gridRows[0].bottom, edge);
    // The second grid row starts exactly where the first ends, so the split leaves neither a gap
    // nor an overlap.
    EXPECT_EQ(sheet.gridRows[1].top, edge);
}

TEST_F(CellPictureDrawingsTest, ATextOverItsPictureBecomesATextDrawingInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const uint32_t picture = prepare();
    ASSERT_NE(picture, 0u);
    putCell(0, 1, formatWith({{kPropPicIndex, picture}, {kPropTextPosition, kTextOverPicture}}), u"over");
    ods::buildSheetGrid(sheet);
    // A text lying over its picture cannot be given a part of the cell of its own, so the columns
    // keep their plain edges and no split is recorded.
    EXPECT_EQ(sheet.grid.columnEdges, (std::vector<int32_t>{40, 200, 240}));
    EXPECT_TRUE(sheet.grid.textSplitColumns.empty());
    ASSERT_EQ(sheet.extraDrawings.size(), 2u);
    ASSERT_EQ(sheet.extraTextDrawings.size(), 1u);
    const core::ComPtr<DrawingItem>& text = sheet.extraTextDrawings.front();
    // The text drawing is one object held in both lists, and it stands after the picture in
    // extraDrawings.
    EXPECT_EQ(sheet.extraDrawings[1], text);
    EXPECT_EQ(text->getDrawingType(), kTextDrawing);
    std::u16string shown;
    core::query<IDocumentText>(document.get())->getText(shown, text->getContent());
    EXPECT_EQ(shown, u"over");
    // Placed at the bottom of the cell, as wide as the cell from where its text begins.
    const CellArea anchor = text->getAnchor();
    const core::Rect placed = layouter->anchorRectToViewRect(anchorsOf(anchor), false);
    // The second corner is the start of column 2 and row 1 with no offset, so this rectangle is
    // exactly the cell at column 1, row 0.
    const core::Rect cell = layouter->anchorRectToViewRect({{1, 0, 0, 0}, {2, 1, 0, 0}}, false);
    EXPECT_EQ(placed.bottom, cell.bottom);
    EXPECT_EQ(placed.right, cell.right);
    // Right and bottom must match the cell exactly, but top and left depend on the text's height
    // and on where it begins, so they are only held within the cell.
    EXPECT_GE(placed.top, cell.top);
    EXPECT_GE(placed.left, cell.left);
    const CellFormat* own = document->getFormat(text->getContent().getFormatIndex());
    ASSERT_TRUE(own);
    EXPECT_EQ(own->propertyOr(kPropPattern, 0), 255u);
    EXPECT_EQ(own->propertyOr(kPropVerticalAlignment, 0), 8u);
}

TEST_F(CellPictureDrawingsTest, APictureWithoutTextIsOnlyItsDrawingAndOldVersionsLeaveItInItsCellInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const uint32_t picture = prepare();
    ASSERT_NE(picture, 0u);
    // The format still asks for a text on the right, but the cell has none, so there is nothing to
    // make room for and no edge is added.
    putCell(0, 1, formatWith({{kPropPicIndex, picture}, {kPropTextPosition, kTextRight}}));
    ods::buildSheetGrid(sheet);
    EXPECT_EQ(sheet.extraDrawings.size(), 1u);
    EXPECT_TRUE(sheet.grid.textSplitColumns.empty());
    EXPECT_EQ(sheet.grid.columnEdges, (std::vector<int32_t>{40, 200, 240}));

    // The sheet is bound again with another document version, and the picture is added again to
    // get the id to use with it. With the same format and a text, version 80307 yields neither a
    // drawing nor an edge.
    const uint32_t old = prepare(80307);
    putCell(0, 1, formatWith({{kPropPicIndex, old}, {kPropTextPosition, kTextRight}}), u"beside");
    ods::buildSheetGrid(sheet);
    EXPECT_TRUE(sheet.extraDrawings.empty());
    EXPECT_EQ(sheet.grid.columnEdges, (std::vector<int32_t>{40, 200, 240}));
}

TEST_F(CellPictureDrawingsTest, TheDrawingsOfCellPicturesAreShapesAfterTheDocumentsOwnInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const uint32_t picture = prepare();
    ASSERT_NE(picture, 0u);
    putCell(0, 1, formatWith({{kPropPicIndex, picture}, {kPropTextPosition, kTextOverPicture}}), u"over");
    // The ellipse is added after the cell and still comes first in the shapes: the document's own
    // drawings precede those made from cells, whatever the order of the calls.
    addDrawing(kEllipseDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}});
    // Numbered on from the sheets before.
    sheet.drawingNumber = 5;
    // buildSheetGrid is not called here; this call also brings about the cell's picture and text
    // drawings.
    ods::prepareSheetGeometry(sheet);
    ASSERT_EQ(sheet.shapes.size(), 3u);
    EXPECT_EQ(sheet.shapes[0]->kind, kEllipseDrawing);
    EXPECT_EQ(sheet.shapes[1]->kind, kPictureDrawing);
    EXPECT_EQ(sheet.shapes[2]->kind, kTextDrawing);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(sheet.shapes[i]->id, 5 + static_cast<int64_t>(i));
    // The three shapes took 5, 6 and 7, so the counter is left at 8, the first number free for the
    // next sheet.
    EXPECT_EQ(sheet.drawingNumber, 8);
    EXPECT_TRUE(sheet.shapes[1]->hasPicture);
    // The number in the file name agrees with the shape's id: the picture is the second shape, 5 +
    // 1 = 6.
    EXPECT_EQ(sheet.shapes[1]->pictureFileName, u"img6.png");
    EXPECT_EQ(sheet.shapes[2]->drawing, sheet.extraTextDrawings.front());
}

TEST_F(CellPictureDrawingsTest, CellTextsLoseTabsCarriageReturnsAndNoBreakSpaces)
{
    bindSheet();
    // No-break spaces and tabs become plain spaces and carriage returns vanish. A line feed is
    // kept between lines but dropped at the end, while spaces at the end stay, as the last case
    // shows.
    const struct {
        const char16_t* stored;
        const char16_t* exported;
    } cases[] = {
        {u"a\u00A0b\tc", u"a b c"},
        {u"line\r\n", u"line"},
        {u"one\r\ntwo", u"one\ntwo"},
        {u"\u00A0\u00A0", u"  "},
    };
    for (const auto& c : cases) {
        putCell(0, 0, formatWith({}), c.stored);
        EXPECT_EQ(ods::cellTextForExport(sheet, 0, 0), c.exported);
    }
    // Asking for a cell that was never filled is allowed and gives an empty text.
    EXPECT_EQ(ods::cellTextForExport(sheet, 5, 5), u"");
}

}  // namespace
}  // namespace tabra
