// The row pass: cell pictures become picture drawings, their texts split the cell beside or
// above them or go into text boxes, and centred text overflowing its cell bounds itself with
// lines in its neighbours.
#include <gtest/gtest.h>

#include <algorithm>

#include "export/excel/grid/SheetGridFixture.h"
#include "model/area/AreaRef.h"
#include "model/drawing/DrawingItem.h"
#include "model/export/CellPictureGeometry.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellPictureCodes.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using test::formatWith;

class SheetGridPicturesTest : public test::SheetGridFixture {
protected:
    // The default set's columns 40, 160 and 40 wide; a picture of 20 x 10 in the pool.
    uint32_t prepare(int32_t version = test::kCurrentVersion)
    {
        bindLayouters(version);
        setWidths(defaultSet(), {40, 160, 40});
        return addPicture(20, 10);
    }
    // The device rectangle of the cell on the second layouter.
    core::Rect cellRect(int32_t row, int32_t column)
    {
        core::Rect rect;
        rowLayouter->areaRectInView({column, row, column, row}, rect);
        return rect;
    }
};

TEST_F(SheetGridPicturesTest, APictureBesideItsTextSplitsItsColumnInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const uint32_t picture = prepare();
    ASSERT_NE(picture, 0u) << "python3 with PIL made no picture";
    // A picture at the right puts the text left of it.
    const CellFormat format = formatWith({{kPropPicIndex, picture}, {kPropPicHorizontalAlignment, 2}});
    putCell(0, 1, format, u"x");
    SheetGrid& sheet = build(1);

    // The split lies where the picture begins, less the inset, in the column's units.
    const core::Rect rect = cellRect(0, 1);
    const core::Size size = getDrawingExportSize({1, 0}, rect, format, *document, *rowLayouter);
    const int32_t x = 40 + UnitScale::fromDevice(*rowLayouter->getMetrics(), rect.width() - 2 - size.cx);
    ASSERT_GT(x, 40);
    ASSERT_LT(x, 200);
    EXPECT_EQ(columnLines(), (std::vector<int32_t>{0, 40, x, 200, 240}));
    EXPECT_EQ(sheet.columnBoundariesOf(defaultSet()), (SheetGrid::Boundaries{0, 1, 3, 4}));
    ASSERT_EQ(sheet.splits().size(), 1u);
    EXPECT_EQ(sheet.splits().at({0, 1}), (GridSplit{false, 2, -1, GridSplitPart::TextBefore}));

    // The picture is a picture drawing of its own inside the cell.
    ASSERT_EQ(sheet.drawings().size(), 1u);
    const DrawingItem& drawing = *sheet.drawings().front();
    EXPECT_EQ(drawing.getDrawingType(), kPictureDrawing);
    EXPECT_EQ(drawing.getPictureId(), picture);
    EXPECT_EQ(drawing.getPictureSizeMode(), kSizeModeFit);
    EXPECT_EQ(drawing.getAnchor().first.column, 1);
    EXPECT_EQ(drawing.getAnchor().second.column, 1);
    EXPECT_TRUE(sheet.textBoxes().empty());
    EXPECT_GT(drawing.getId(), 0u);
}

TEST_F(SheetGridPicturesTest, APictureOnItsTextsSideSplitsAPixelIntoTheCellInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const uint32_t picture = prepare();
    ASSERT_NE(picture, 0u) << "python3 with PIL made no picture";
    putCell(0, 1, formatWith({{kPropPicIndex, picture}, {kPropTextPosition, kTextLeft}}), u"x");
    build(1);
    const int32_t pixel = UnitScale::fromDevice(*rowLayouter->getMetrics(), 1);
    ASSERT_GT(pixel, 0);
    EXPECT_EQ(columnLines(), (std::vector<int32_t>{0, 40, 40 + pixel, 200, 240}));
}

TEST_F(SheetGridPicturesTest, TextRightOfAPictureSplitsWhereThePictureEndsInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const uint32_t picture = prepare();
    ASSERT_NE(picture, 0u) << "python3 with PIL made no picture";
    // A picture at the left puts the text right of it; the split follows the picture's right
    // edge and the inset.
    const CellFormat format = formatWith(kPropPicIndex, picture);
    putCell(0, 1, format, u"x");
    build(1);
    const core::Rect rect = cellRect(0, 1);
    const core::Size size = getDrawingExportSize({1, 0}, rect, format, *document, *rowLayouter);
    const int32_t x = 40 + UnitScale::fromDevice(*rowLayouter->getMetrics(), 1 + 1 + size.cx);
    EXPECT_EQ(columnLines(), (std::vector<int32_t>{0, 40, x, 200, 240}));

    // A picture at the right with the text right of it: the split lies a pixel inside the
    // cell's right edge.
    const uint32_t second = prepare();
    putCell(0, 1, formatWith({{kPropPicIndex, second}, {kPropPicHorizontalAlignment, 2}, {kPropTextPosition, kTextRight}}),
            u"x");
    build(1);
    const int32_t pixel = UnitScale::fromDevice(*rowLayouter->getMetrics(), 1);
    EXPECT_EQ(columnLines(), (std::vector<int32_t>{0, 40, 200 - pixel, 200, 240}));
}

TEST_F(SheetGridPicturesTest, APictureBelowItsTextSplitsTheRowInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const uint32_t picture = prepare();
    ASSERT_NE(picture, 0u) << "python3 with PIL made no picture";
    setRowHeight(0, 150);
    // Centred at the bottom at its own size: the text goes above the picture.
    const CellFormat format = formatWith(
        {{kPropPicIndex, picture}, {kPropPicHorizontalAlignment, 6}, {kPropPictureSizeMode, kSizeModeNatural}});
    putCell(0, 1, format, u"x");
    SheetGrid& sheet = build(1);
    const core::Rect rect = cellRect(0, 1);
    const core::Size size = getDrawingExportSize({1, 0}, rect, format, *document, *rowLayouter);
    const int32_t y = UnitScale::verticalFromDevice(*rowLayouter->getMetrics(), rect.bottom - 1 - size.cy - 1);
    ASSERT_GT(y, 0);
    ASSERT_LT(y, 150);
    EXPECT_EQ(rowLines(), (std::vector<int32_t>{0, y, 150}));
    EXPECT_EQ(sheet.splits().at({0, 1}), (GridSplit{true, -1, 1, GridSplitPart::TextBefore}));
    // The row's own lines are the grid's first and last.
    EXPECT_EQ(sheet.rowBottoms(), (SheetGrid::Boundaries{0, 2}));
}

TEST_F(SheetGridPicturesTest, TextOverAPictureGoesIntoATextBoxInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const uint32_t picture = prepare();
    ASSERT_NE(picture, 0u) << "python3 with PIL made no picture";
    putCell(0, 1, formatWith({{kPropPicIndex, picture}, {kPropPictureSizeMode, kSizeModeStretch}}), u"over");
    SheetGrid& sheet = build(1);
    EXPECT_TRUE(sheet.splits().empty());
    EXPECT_EQ(columnLines(), (std::vector<int32_t>{0, 40, 200, 240}));
    ASSERT_EQ(sheet.drawings().size(), 2u);
    ASSERT_EQ(sheet.textBoxes().size(), 1u);
    const DrawingItem& box = *sheet.textBoxes().front();
    EXPECT_EQ(sheet.drawings().back().get(), &box);
    EXPECT_EQ(box.getDrawingType(), kTextDrawing);
    EXPECT_EQ(box.getContent().getFormattedText().getPureString(u"#"), u"over");
    EXPECT_GT(box.getId(), sheet.drawings().front()->getId());
    // Unfilled, bottom-aligned, outlined by a thin line.
    const CellFormat& own = *document->getFormat(box.getContent().getFormatIndex());
    uint32_t value = 0;
    EXPECT_TRUE(own.getProperty(kPropPattern, value));
    EXPECT_EQ(value, 255u);
    EXPECT_TRUE(own.getProperty(kPropVerticalAlignment, value));
    EXPECT_EQ(value, 8u);
    EXPECT_TRUE(own.hasProperty(kPropLeftBorder));
    // The box ends at the bottom of its cell, where the next row begins.
    const CellAnchorPair cell{{1, 0, 0, 0}, {2, 1, 0, 0}};
    EXPECT_EQ(rowLayouter->anchorRectToViewRect(anchorsOf(box.getAnchor()), false).bottom,
              rowLayouter->anchorRectToViewRect(cell, false).bottom);
    EXPECT_EQ(box.getAnchor().first.column, 1);
}

TEST_F(SheetGridPicturesTest, OlderVersionsMakeNoPictureDrawingsOrSplitsInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    for (const int32_t version : {80307, 80306}) {
        const uint32_t picture = prepare(version);
        ASSERT_NE(picture, 0u) << "python3 with PIL made no picture";
        putCell(0, 1, formatWith({{kPropPicIndex, picture}, {kPropPicHorizontalAlignment, 2}}), u"x");
        SheetGrid& sheet = build(1);
        EXPECT_TRUE(sheet.drawings().empty()) << version;
        EXPECT_TRUE(sheet.splits().empty()) << version;
        EXPECT_EQ(columnLines(), (std::vector<int32_t>{0, 40, 200, 240})) << version;
    }
    const uint32_t picture = prepare(80308);
    putCell(0, 1, formatWith({{kPropPicIndex, picture}, {kPropPicHorizontalAlignment, 2}}), u"x");
    EXPECT_EQ(build(1).drawings().size(), 1u);
}

class SheetGridOverflowTest : public test::SheetGridFixture {
protected:
    void prepare(int32_t version = test::kCurrentVersion)
    {
        bindLayouters(version);
        setWidths(defaultSet(), {40, 40, 40, 40, 40});
    }
    // The split at (row, column): its grid line lies strictly inside the document column.
    void expectSplitInside(int32_t column)
    {
        const auto found = grid->splits().find({0, column});
        ASSERT_NE(found, grid->splits().end()) << column;
        EXPECT_FALSE(found->second.horizontal);
        const int32_t x = grid->gridLineX(found->second.x);
        EXPECT_GT(x, 40 * column) << column;
        EXPECT_LT(x, 40 * (column + 1)) << column;
    }
    static constexpr std::u16string_view kWide = u"a first line of centred text wide enough for five cells\nsecond";
};

TEST_F(SheetGridOverflowTest, CentredMultiLineTextBoundsItsOverflowOnBothSides)
{
    prepare();
    putCell(0, 2, formatWith(kPropHorizontalAlignment, 6), u"centred, three cells\nsecond");
    build(1);
    const size_t lines = grid->columnLines().size();
    EXPECT_GT(lines, 6u);
    // Each side ends inside a neighbour.
    EXPECT_TRUE(grid->splits().contains({0, 0}) || grid->splits().contains({0, 1}));
    EXPECT_TRUE(grid->splits().contains({0, 3}) || grid->splits().contains({0, 4}));
    for (const auto& [cell, split] : grid->splits()) {
        EXPECT_NE(cell.second, 2);
        expectSplitInside(cell.second);
    }
}

TEST_F(SheetGridOverflowTest, TheOverflowAreaRunsFromTheLineOnTheLeftToTheLineOnTheRight)
{
    prepare();
    putCell(0, 2, formatWith(kPropHorizontalAlignment, 6), u"centred, three cells\nsecond");
    build(1);
    const auto found = grid->centredOverflows().find({0, 2});
    ASSERT_NE(found, grid->centredOverflows().end());
    const GridColumnSpan span = found->second;
    // The area begins at the line where the overflow ends inside a left neighbour and ends
    // before the line inside a right one.
    EXPECT_GT(grid->gridLineX(static_cast<int32_t>(span.first)), 0);
    EXPECT_LT(grid->gridLineX(static_cast<int32_t>(span.first)), 80);
    EXPECT_GT(grid->gridLineX(static_cast<int32_t>(span.last) + 1), 120);
    EXPECT_LT(grid->gridLineX(static_cast<int32_t>(span.last) + 1), 200);
    for (const auto& [cell, split] : grid->splits()) {
        const auto line = static_cast<uint32_t>(split.x);
        EXPECT_TRUE(line == span.first || line == span.last + 1) << cell.second;
    }
}

TEST_F(SheetGridOverflowTest, TwoTextsOverflowingOneFreeCellWholeDoNotShareIt)
{
    prepare();
    putCell(0, 0, formatWith({}), u"taken");
    putCell(0, 1, formatWith(kPropHorizontalAlignment, 6), kWide);
    putCell(0, 3, formatWith(kPropHorizontalAlignment, 6), kWide);
    putCell(0, 4, formatWith({}), u"taken");
    build(1);
    ASSERT_EQ(grid->centredOverflows().size(), 2u);
    EXPECT_EQ(grid->centredOverflows().at({0, 1}), (GridColumnSpan{1, 2}));
    EXPECT_EQ(grid->centredOverflows().at({0, 3}), (GridColumnSpan{3, 3}));
}

TEST_F(SheetGridOverflowTest, OverflowStopsAtANeighbourThatIsNotFree)
{
    prepare();
    putCell(0, 1, formatWith({}), u"taken");
    putCell(0, 3, formatWith({}), u"taken");
    putCell(0, 2, formatWith(kPropHorizontalAlignment, 6), kWide);
    build(1);
    EXPECT_TRUE(grid->splits().empty());
    EXPECT_EQ(columnLines(), (std::vector<int32_t>{0, 40, 80, 120, 160, 200}));
}

TEST_F(SheetGridOverflowTest, OverflowPastTheFirstColumnStopsThereAndPastTheLastAddsALineBeyondIt)
{
    prepare();
    putCell(0, 2, formatWith(kPropHorizontalAlignment, 6), kWide);
    build(1);
    EXPECT_TRUE(grid->splits().empty());
    ASSERT_EQ(grid->columnLines().size(), 7u);
    EXPECT_GT(columnLines().back(), 200);
    // Its area takes every grid column, the one beyond the row's last column too.
    EXPECT_EQ(grid->centredOverflows().at({0, 2}), (GridColumnSpan{0, 5}));
}

TEST_F(SheetGridOverflowTest, SingleLineLeftAlignedOrMergedTextMakesNoOverflowLines)
{
    const struct {
        CellFormat format;
        std::u16string_view text;
        bool merged;
    } cases[] = {
        {formatWith(kPropHorizontalAlignment, 6), u"a single line of centred text wide enough for five cells", false},
        {formatWith(kPropHorizontalAlignment, 0), kWide, false},
        {formatWith(kPropHorizontalAlignment, 6), kWide, true},
    };
    for (const auto& c : cases) {
        prepare();
        putCell(0, 2, c.format, c.text);
        if (c.merged) document->mergeCells(AreaRef::makeRect(0, 2, 0, 3, nullptr));
        build(1);
        EXPECT_TRUE(grid->splits().empty()) << c.merged;
        EXPECT_EQ(columnLines(), (std::vector<int32_t>{0, 40, 80, 120, 160, 200})) << c.merged;
    }
}

TEST_F(SheetGridOverflowTest, CentredOverflowBeginsWithItsVersion)
{
    prepare(80308);
    putCell(0, 2, formatWith(kPropHorizontalAlignment, 6), kWide);
    build(1);
    EXPECT_EQ(columnLines(), (std::vector<int32_t>{0, 40, 80, 120, 160, 200}));
    prepare(80309);
    putCell(0, 2, formatWith(kPropHorizontalAlignment, 6), kWide);
    build(1);
    EXPECT_GT(grid->columnLines().size(), 6u);
}

}  // namespace
}  // namespace tabra
