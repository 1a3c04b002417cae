// Painting table styles onto a grid and into a document's cells.
#include "model/excel/TableFormatGrid.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Exception.h"
#include "core/Font.h"
#include "core/Line.h"
#include "model/DocumentTestSupport.h"
#include "model/content/ContentRecord.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"

namespace tabra::excel {
namespace {

// Each test gets a new document with four lines in it. Records carry the indexes of these lines,
// and edges() turns the painted result back into letters: LVTH is outer left, inner vertical,
// outer top, inner horizontal.
class TableStylePainting : public ::testing::Test {
protected:
    uint32_t line(uint32_t width) { return static_cast<uint32_t>(document->addLine(core::Y4Line(1, width, core::kDefaultLineStyleClass))); }
    static uint32_t get(const CellFormat& format, int n)
    {
        uint32_t value = 0;
        format.getProperty(n, value);
        return value;
    }
    // A record whose outer slots hold the lines "outer left" and "outer top" and whose inner slots
    // hold "inner vertical" and "inner horizontal", with a back colour.
    AreaFormatRecord record(AreaFormatKind kind, uint32_t argument, uint32_t back = 1)
    {
        AreaFormatRecord r{kind, argument};
        r.format.setProperty(kPropLeftBorder, leftLine);
        r.format.setProperty(kPropTopBorder, topLine);
        r.format.setProperty(kPropRightBorder, verticalLine);
        r.format.setProperty(kPropBottomBorder, horizontalLine);
        r.format.setProperty(kPropBackColor, back);
        return r;
    }
    // The edges of a grid cell as "left right top bottom" by line names, "-" for none.
    std::string edges(const TableFormatGrid& grid, uint32_t column, uint32_t row)
    {
        const CellFormat& f = grid.at(column, row);
        std::string out;
        for (int n : {kPropLeftBorder, kPropRightBorder, kPropTopBorder, kPropBottomBorder}) {
            const uint32_t v = get(f, n);
            out += !f.hasProperty(n) ? "-" : v == leftLine ? "L" : v == topLine ? "T" : v == verticalLine ? "V" : v == horizontalLine ? "H" : "?";
        }
        return out;
    }
    // The rows (or columns) whose cells the record gave a back colour, as a string of indexes.
    static std::string painted(const TableFormatGrid& grid, bool byRow)
    {
        std::string out;
        const uint32_t n = byRow ? grid.rows() : grid.columns();
        // Rows are judged by column 0 but columns by row 1, because stripes leave the header row 0
        // unpainted. A grid checked by columns therefore needs at least two rows.
        for (uint32_t k = 0; k < n; ++k)
            if ((byRow ? grid.at(0, k) : grid.at(k, 1)).hasProperty(kPropBackColor)) out += std::to_string(k);
        return out;
    }

    core::ComPtr<ITabraDocument> document = test::newDocument();
    // Members are initialised in the order they are declared, so these must stay below document,
    // which line() uses. The differing widths keep the four lines distinct.
    const uint32_t leftLine = line(2), topLine = line(3), verticalLine = line(4), horizontalLine = line(5);
};

TEST_F(TableStylePainting, WholeTableDrawsOuterLinesOutsideAndInnerLinesInside)
{
    TableFormatGrid grid(3, 5);  // B2:D6
    applyWholeTable(record(AreaFormatKind::WholeTable, 0), grid, *document);
    EXPECT_EQ(edges(grid, 0, 0), "LVTH");
    EXPECT_EQ(edges(grid, 1, 2), "VVHH");
    // The record has no slots for the outer right and outer bottom, so the last cell shows the
    // outer left line on its right and the outer top line at its bottom.
    EXPECT_EQ(edges(grid, 2, 4), "VLHT");
    // In a table of one column or one row the left or top edge gets the outer line and the
    // opposite edge keeps the inner one: LV, not LL.
    TableFormatGrid column(1, 2), row(2, 1);
    applyWholeTable(record(AreaFormatKind::WholeTable, 0), column, *document);
    applyWholeTable(record(AreaFormatKind::WholeTable, 0), row, *document);
    EXPECT_EQ(edges(column, 0, 0), "LVTH");
    EXPECT_EQ(edges(column, 0, 1), "LVHT");
    EXPECT_EQ(edges(row, 1, 0), "VLTH");
}

TEST_F(TableStylePainting, RowStripesFormBandsOfTheirSizes)
{
    // Row 0 is the header, so bands start at row 1 with a period of 2 + 1 = 3: rows 1-2 first, 3
    // second, 4-5 first, 6 second, and row 7 is a first band cut short by the grid's end. With the
    // last argument true the last row is left out, which drops row 7.
    const StripeSizes sizes{2, 1, 1, 1};
    TableFormatGrid first(2, 8), second(2, 8), totals(2, 8);
    applyRowStripes(record(AreaFormatKind::RowStripe, 1), first, sizes, *document, false);
    applyRowStripes(record(AreaFormatKind::RowStripe, 2), second, sizes, *document, false);
    applyRowStripes(record(AreaFormatKind::RowStripe, 1), totals, sizes, *document, true);
    EXPECT_EQ(painted(first, true), "12457");
    EXPECT_EQ(painted(second, true), "36");
    EXPECT_EQ(painted(totals, true), "1245");
    EXPECT_EQ(edges(first, 0, 1), "LVTH");
    EXPECT_EQ(edges(first, 0, 2), "LVHT");
    // A band of one row has the outer line at both top and bottom, unlike a table of one row.
    EXPECT_EQ(edges(first, 1, 7), "VLTT");
    EXPECT_EQ(edges(second, 0, 3), "LVTT");
    EXPECT_EQ(edges(totals, 0, 5), "LVHT");
}

TEST_F(TableStylePainting, ColumnStripesFormBandsCutByTheLastColumn)
{
    TableFormatGrid first(5, 4), ones(3, 2);
    // Sizes 3 and 1 give a period of 4: columns 0-2 form a band, column 3 is skipped, and column 4
    // is a band cut to one column, with the outer line on both sides.
    applyColumnStripes(record(AreaFormatKind::ColumnStripe, 1), first, {1, 1, 3, 1}, *document, false);
    applyColumnStripes(record(AreaFormatKind::ColumnStripe, 1), ones, {1, 1, 1, 1}, *document, false);
    EXPECT_EQ(painted(first, false), "0124");
    EXPECT_EQ(edges(first, 0, 1), "LVTH");
    EXPECT_EQ(edges(first, 2, 3), "VLHT");
    EXPECT_EQ(edges(first, 4, 2), "LLHH");
    EXPECT_FALSE(first.at(0, 0).hasProperty(kPropBackColor));
    EXPECT_EQ(painted(ones, false), "02");
    EXPECT_EQ(edges(ones, 0, 1), "LLTH");  // the only striped row: top line, inner bottom line
}

TEST_F(TableStylePainting, StripeSizesSummingToNothingPaintNoStripes)
{
    TableFormatGrid grid(3, 4);
    applyRowStripes(record(AreaFormatKind::RowStripe, 1), grid, {0, 0, 0, 0}, *document, false);
    applyColumnStripes(record(AreaFormatKind::ColumnStripe, 2), grid, {1, 1, 0, 0}, *document, false);
    EXPECT_EQ(painted(grid, true), "");
    // Sizes whose 32-bit sum wraps still stripe by their true period.
    applyRowStripes(record(AreaFormatKind::RowStripe, 1), grid, {0x80000000u, 0x80000000u, 1, 1}, *document, false);
    // The sum is 2^32, which is 0 in 32 bits and would look like the case without stripes above.
    // Rows 1 to 3 are offsets 0 to 2 in a first band of 2^31 rows, so all three are painted.
    EXPECT_EQ(painted(grid, true), "123");
}

TEST_F(TableStylePainting, ColumnsRowsAndCornersPaintTheirCells)
{
    TableFormatGrid grid(3, 3);
    applyFirstLastColumn(record(AreaFormatKind::FirstLastColumn, 2), grid, *document);
    EXPECT_EQ(edges(grid, 2, 0), "LVTH");
    EXPECT_EQ(edges(grid, 2, 2), "LVHT");
    applyHeaderTotalRow(record(AreaFormatKind::HeaderTotalRow, 2), grid, *document);
    EXPECT_EQ(edges(grid, 0, 2), "LVTH");
    // The total row is painted after the last column, so the cell they share changes from LVHT to
    // VLTH.
    EXPECT_EQ(edges(grid, 2, 2), "VLTH");
    // Corner 3 is the top right cell and corner 0 the bottom left. Outer lines go on the table's
    // outside, so the top right cell turns from LVTH to VLTH.
    applyCornerCells(record(AreaFormatKind::CornerCell, 3), grid, *document);
    EXPECT_EQ(edges(grid, 2, 0), "VLTH");
    applyCornerCells(record(AreaFormatKind::CornerCell, 0), grid, *document);
    EXPECT_EQ(edges(grid, 0, 2), "LVHT");
}

TEST_F(TableStylePainting, InvisibleLinesNeverRemoveLines)
{
    TableFormatGrid grid(1, 1);
    applyWholeTable(record(AreaFormatKind::WholeTable, 0), grid, *document);
    AreaFormatRecord none{AreaFormatKind::HeaderTotalRow, 1};
    // The first argument is 0 where line() passes 1, while the width stays above zero. All four
    // slots hold this line, so a plain overwrite would change each edge.
    const uint32_t invisible = static_cast<uint32_t>(document->addLine(core::Y4Line(0, 7, core::kDefaultLineStyleClass)));
    for (int n : {kPropLeftBorder, kPropTopBorder, kPropRightBorder, kPropBottomBorder}) none.format.setProperty(n, invisible);
    applyHeaderTotalRow(none, grid, *document);
    EXPECT_EQ(edges(grid, 0, 0), "LVTH");
}

TEST_F(TableStylePainting, CellsKeepTheirOwnPropertiesAndGainTheFontStyle)
{
    core::Font bold;
    bold.logFont().weight = 700;
    AreaFormatRecord header = record(AreaFormatKind::HeaderTotalRow, 1, 9);
    header.format.setProperty(kPropFont, static_cast<uint32_t>(document->addFont(bold)));
    TableFormatGrid grid(2, 2);
    applyHeaderTotalRow(header, grid, *document);
    {
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, 1, 1);
        CellFormat own;
        own.setProperty(kPropBackColor, 5);
        cell.owner()->setFormatIndex(static_cast<uint64_t>(document->addFormat(own)));
    }
    // The area is first row, last row, first column, last column. The cell's own format must be
    // stored before this call: its back colour 5 stands against the header's 9, and it gains the
    // bold font it lacked.
    grid.applyToDocument({1, 2, 1, 2}, *document);
    auto formatOf = [&](int32_t row, int32_t column) {
        FormatPairView view;
        EXPECT_TRUE(document->findCell(row, column, view)) << row << "," << column;
        // The returned format is a copy, so it stays valid after the view is gone. A cell without
        // a format gives an empty one instead of a null being read.
        return view.second() ? *view.second() : CellFormat();
    };
    const CellFormat own = formatOf(1, 1);
    EXPECT_EQ(get(own, kPropBackColor), 5u);
    EXPECT_EQ(document->getFont(get(own, kPropFont)).logFont().weight, 700);
    EXPECT_EQ(get(formatOf(1, 2), kPropBackColor), 9u);
    // Cells under no painted element are made all the same, with a font only.
    EXPECT_EQ(formatOf(2, 2).mask(), uint64_t{1} << kPropFont);
}

TEST_F(TableStylePainting, HugeTablesAreRefusedAndLargeAreasVisitOnlyTheGrid)
{
    // 16384 * 1048576 is 2^34 cells, a product that does not fit 32 bits.
    EXPECT_THROW(TableFormatGrid(16384, 1048576), core::IllegalArgumentException);
    EXPECT_THROW(TableFormatGrid(0, 1), core::IllegalArgumentException);
    TableFormatGrid grid(1, 1);
    // The area spans over a million rows but the grid has one cell; the work follows the grid, so
    // row 1 gets no cell.
    grid.applyToDocument({0, 1048575, 0, 16383}, *document);
    FormatPairView view;
    EXPECT_TRUE(document->findCell(0, 0, view));
    EXPECT_FALSE(document->findCell(1, 0, view));
}

TEST(TableStripeSizes, TakeTheLastSizeOfEachStripeElement)
{
    TableStyle style;
    // The later firstRowStripe replaces the earlier, leaving 3 and not 2. Stripes not named keep
    // size 1, and the wholeTable size 9 affects none of the four.
    style.elements = {{u"firstRowStripe", 0, 2}, {u"firstRowStripe", 1, 3}, {u"secondColumnStripe", 2, 4}, {u"wholeTable", 3, 9}};
    const StripeSizes sizes = parseStripeSize(style);
    EXPECT_EQ(sizes.firstRowStripe, 3u);
    EXPECT_EQ(sizes.secondRowStripe, 1u);
    EXPECT_EQ(sizes.firstColumnStripe, 1u);
    EXPECT_EQ(sizes.secondColumnStripe, 4u);
}

}  // namespace
}  // namespace tabra::excel
