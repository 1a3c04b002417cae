// The paginator over a real document and layouter: where page columns and page rows end for
// columns and rows of known device sizes, fitting to the page, pages per sheet, manual breaks and
// lines that stay with the next one.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "layout/layouter/LayouterFixture.h"
#include "layout/paginator/Paginator.h"
#include "model/sheet/PageFlags.h"

namespace tabra {
namespace {

// Builds tables of known sizes, paginates them and compares the break positions with extents
// measured by the same layouter. The table comes first, because page sizes are mostly computed
// from its measured columns and rows; page, print parameters and flags follow, and the break lists
// are read after paginate. A break list starts at 0 and closes with the end of the last page, so
// two pages give three entries.
class PaginatorTest : public test::LayouterFixture {
protected:
    void SetUp() override
    {
        bind();
        // On failure this leaves SetUp before the null paginator is used, and gtest then skips the
        // test body.
        ASSERT_EQ(Paginator::creator(nullptr, IPaginator::iid, paginator.putVoid()), S_OK);
        paginator->setDocumentAndLayouter(document.get(), layouter.get());
    }

    // Columns 0 to count - 1 of the width, rows 0 to rowCount - 1 of the height.
    void makeTable(int32_t columns, uint32_t width, int32_t rows, int32_t height)
    {
        for (int32_t c = 0; c < columns; ++c) setColumnFormat(defaultSet(), c, {{kPropWidth, width}});
        for (int32_t r = 0; r < rows; ++r) setRowHeight(r, height);
        // A failure here ends only this helper, not the calling test. A second call in one test
        // can enlarge the table, but it removes no rows or columns.
        ASSERT_EQ(defaultSet()->getColumnCount(), columns);
        ASSERT_EQ(document->getUsedRowCount(), rows);
    }
    void setPage(int32_t width, int32_t height)
    {
        // The rectangle covers the whole paper, so without margins the full width and height are
        // there for content.
        paginator->setPaperSize(PageSize{width, height, core::Rect{0, 0, width, height}});
    }
    int32_t columnRight(int32_t column)
    {
        int32_t r = 0;
        layouter->columnRangeExtent(defaultSet(), column, column, nullptr, &r);
        return r;
    }
    int32_t columnWidth(int32_t column) { return layouter->columnWidthDevice(column, defaultSet()); }
    int32_t rowBottom(int32_t row)
    {
        int32_t b = 0;
        layouter->rowRangeExtent(row, row, nullptr, &b);
        return b;
    }
    int32_t rowHeight(int32_t row) { return layouter->rowHeightDevice(row); }
    void flagRow(int32_t row, uint32_t flags)
    {
        // The format is read first so that the row's other properties survive the write. On a row
        // kPropWidth carries the page flags, and 0 clears them.
        CellFormat format;
        document->getRowFormat(row, format);
        format.setProperty(kPropWidth, flags);
        document->setRowFormat(row, format);
    }
    void flagColumn(int32_t column, uint32_t width, uint32_t flags)
    {
        // A column's kPropWidth is its real width, so the flags go into kPropHeight here, unlike
        // in flagRow.
        setColumnFormat(defaultSet(), column, {{kPropWidth, width}, {kPropHeight, flags}});
    }
    std::vector<int32_t> columnBreaks() { return paginator->getColumnBreakPositions(); }
    std::vector<int32_t> rowBreaks() { return paginator->getRowBreakPositions(); }
    // Like the break positions, the list has a closing entry: the index one past the last row.
    std::vector<int32_t> firstRows()
    {
        std::vector<int32_t> rows;
        for (const PageBreak& start : paginator->getPageFirstRows()) rows.push_back(start.position);
        return rows;
    }

    // Destroyed before the fixture's own members, so the paginator goes before the document and
    // layouter it was given.
    core::ComPtr<IPaginator> paginator;
};

TEST_F(PaginatorTest, APageColumnEndsBeforeTheColumnItsEdgeCuts)
{
    makeTable(3, 80, 1, 45);
    const int32_t w = columnWidth(0);
    // Two and a half columns: with w = 80 the page is 200 wide and column 2, from 160 to 240, is
    // cut by its edge.
    setPage(2 * w + w / 2, 1000);
    ASSERT_TRUE(paginator->paginate(false, false));
    EXPECT_EQ(columnBreaks(), (std::vector<int32_t>{0, columnRight(1), columnRight(2)}));
    ASSERT_EQ(paginator->getPageFirstColumns().size(), 3u);
    EXPECT_EQ(paginator->getPageFirstColumns()[1].position, 2);
    EXPECT_EQ(pageCountOf(paginator->getColumnBreakPositions(), paginator->getRowBreakPositions()), 2u);
}

TEST_F(PaginatorTest, AColumnWiderThanThePageThatBeginsAPageIsNotSplit)
{
    makeTable(2, 400, 1, 45);
    // Each column is twice the page width, yet gets a page to itself; a page that took no column
    // would never advance.
    setPage(columnWidth(0) / 2, 1000);
    ASSERT_TRUE(paginator->paginate(false, false));
    EXPECT_EQ(columnBreaks(), (std::vector<int32_t>{0, columnRight(0), columnRight(1)}));
}

TEST_F(PaginatorTest, RowsThatDoNotFitMoveToTheNextPageAndATallFirstRowStaysWhole)
{
    makeTable(1, 80, 4, 45);
    // Set after makeTable, which gives every row the same height.
    setRowHeight(2, 400);  // taller than the page
    setPage(1000, rowHeight(0) * 2 + rowHeight(0) / 2);
    ASSERT_TRUE(paginator->paginate(false, false));
    // Rows 0 and 1 fill the first page; row 2 does not fit on a page of its own and is not split;
    // row 3 follows on a page.
    EXPECT_EQ(rowBreaks(), (std::vector<int32_t>{0, rowBottom(1), rowBottom(2), rowBottom(3)}));
    // Pages begin at rows 0, 2 and 3; the 4 closes the list.
    EXPECT_EQ(firstRows(), (std::vector<int32_t>{0, 2, 3, 4}));
}

TEST_F(PaginatorTest, EveryPageRowOfALongDocumentIsFullAndNoLongerThanThePage)
{
    constexpr int32_t kRows = 100000;
    makeTable(10, 80, kRows, 45);
    // Room for 37 rows and 5 spare units, so 100000 rows make 2702 full pages and a last one of 26
    // rows.
    const int32_t pageHeight = rowHeight(0) * 37 + 5;
    setPage(columnRight(9) + 1, pageHeight);
    ASSERT_TRUE(paginator->paginate(false, false));
    const std::vector<int32_t> breaks = rowBreaks();
    // With two entries or fewer the loop below would check nothing.
    ASSERT_GT(breaks.size(), 2u);
    EXPECT_EQ(breaks.back(), rowBottom(kRows - 1));
    // Stops before the last page, which may be partly filled.
    for (size_t i = 1; i + 1 < breaks.size(); ++i) {
        const int32_t height = breaks[i] - breaks[i - 1];
        EXPECT_LE(height, pageHeight) << "page row " << i;
        EXPECT_GT(height + rowHeight(0), pageHeight) << "page row " << i << " had room for one more row";
    }
    EXPECT_EQ(columnBreaks().size(), 2u);
}

TEST_F(PaginatorTest, TwoPagesPerSheetAreKeptOnlyForADocumentThatFitsOneHalfPage)
{
    makeTable(1, 80, 2, 45);
    PrintLayoutParams params;
    params.perPage = 0;
    paginator->setPrintLayoutParams(params);
    // Two rows fit even half of this page. The eight rows set later exceed a whole one, and the
    // second paginate, with unchanged parameters, goes back to one page per sheet.
    setPage(1000, rowHeight(0) * 6);
    ASSERT_TRUE(paginator->paginate(false, false));
    EXPECT_EQ(paginator->getPagesPerSheet(), 2);

    makeTable(1, 80, 8, 45);
    ASSERT_TRUE(paginator->paginate(false, false));
    EXPECT_EQ(paginator->getPagesPerSheet(), 1);
    EXPECT_EQ(rowBreaks().size(), 3u);  // 8 rows on pages of 6 rows
}

TEST_F(PaginatorTest, FittingATableTwiceThePageWidthHalvesTheZoomIntoOnePageColumn)
{
    makeTable(4, 80, 3, 45);
    int32_t tableWidth = 0;
    // Column 4 is one past the last, so its left edge is the table's width.
    layouter->columnRangeExtent(defaultSet(), 4, 4, &tableWidth, nullptr);
    PrintLayoutParams params;
    params.fitToPage = 1;
    paginator->setPrintLayoutParams(params);
    setPage(tableWidth / 2, 1000);
    ASSERT_TRUE(paginator->paginate(false, false));
    // Fitting changes the layouter's own zoom, so extents measured before paginate are on the old
    // scale.
    EXPECT_EQ(layouter->getZoom(), 50);
    EXPECT_EQ(columnBreaks().size(), 2u);
}

TEST_F(PaginatorTest, FittingAPrintAreaOfNoWidthFails)
{
    makeTable(2, 80, 2, 45);
    setColumnFormat(defaultSet(), 0, {{kPropWidth, 0u}});
    PrintLayoutParams params;
    params.fitToPage = 1;
    // The area holds column 0 alone, whose width is 0, so there is no width to derive a zoom from.
    params.printArea = core::Rect{0, 0, 1, 2};
    paginator->setPrintLayoutParams(params);
    setPage(1000, 1000);
    EXPECT_FALSE(paginator->paginate(false, false));
}

TEST_F(PaginatorTest, ARowThatStaysWithTheNextMovesToItsPageExceptTheLastUsedRow)
{
    makeTable(1, 80, 6, 45);
    setPage(1000, rowHeight(0) * 3);
    flagRow(2, kStayWithNext);  // the last row of the first page
    ASSERT_TRUE(paginator->paginate(false, false));
    // Without the flag the second page would begin at row 3; row 2 now leads it.
    EXPECT_EQ(firstRows()[1], 2);

    flagRow(2, 0);
    flagRow(5, kStayWithNext);  // the last used row: nothing follows it
    ASSERT_TRUE(paginator->paginate(false, false));
    // The pages hold rows 0 to 2 and 3 to 5: clearing the flag restored the first break, and the
    // flag on row 5 moves nothing.
    EXPECT_EQ(rowBreaks(), (std::vector<int32_t>{0, rowBottom(2), rowBottom(5)}));
}

TEST_F(PaginatorTest, AManualBreakBeforeAColumnEndsThePageThere)
{
    makeTable(8, 40, 1, 45);
    flagColumn(5, 40, kPageTop);
    // Wider than the whole table, so the flag alone can cause a break.
    setPage(columnRight(7) + 100, 1000);
    ASSERT_TRUE(paginator->paginate(false, false));
    int32_t left5 = 0;
    layouter->columnRangeExtent(defaultSet(), 5, 5, &left5, nullptr);
    ASSERT_EQ(columnBreaks().size(), 3u);
    EXPECT_EQ(columnBreaks()[1], left5);
    EXPECT_EQ(paginator->getPageFirstColumns()[1].position, 5);
}

TEST_F(PaginatorTest, MarginsNarrowThePageContent)
{
    makeTable(10, 80, 1, 45);
    setPage(columnRight(9) + 1, 1000);
    ASSERT_TRUE(paginator->paginate(false, false));
    // One page without margins, so the extra breaks below come from the margins alone.
    EXPECT_EQ(columnBreaks().size(), 2u);

    PrintLayoutParams params;
    params.margins = {25.4, 0, 25.4, 0};  // an inch each side: 96 device units at 96 dpi
    paginator->setPrintLayoutParams(params);
    ASSERT_TRUE(paginator->paginate(false, false));
    EXPECT_GT(columnBreaks().size(), 2u);
    EXPECT_LE(columnBreaks()[1] - columnBreaks()[0], columnRight(9) + 1 - 2 * 96);
}

TEST_F(PaginatorTest, MarginsFarBeyondThePaperNarrowAsFarAsThePageAllows)
{
    makeTable(10, 80, 1, 45);
    setPage(columnRight(9) + 1, 1000);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double margin;
        size_t breaks;  // one page, or a page for every column
    } cases[] = {{0, 2}, {-1e12, 2}, {-1e9, 2}, {nan, 2}, {1e12, 11}, {1e9, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.margin);
        PrintLayoutParams params;
        params.margins = {c.margin, c.margin, c.margin, c.margin};
        paginator->setPrintLayoutParams(params);
        ASSERT_TRUE(paginator->paginate(false, false));
        EXPECT_EQ(columnBreaks().size(), c.breaks);
    }
}

TEST_F(PaginatorTest, WholePagesEndTheLastPageAFullPageOn)
{
    makeTable(1, 80, 3, 45);
    const int32_t pageHeight = rowHeight(0) * 2;
    setPage(1000, pageHeight);
    ASSERT_TRUE(paginator->paginate(true, false));
    const std::vector<int32_t> breaks = rowBreaks();
    ASSERT_EQ(breaks.size(), 3u);
    // With rows of 45 units the page is 90 high: the breaks are 0, 90 and 180, although row 2 ends
    // at 135.
    EXPECT_EQ(breaks.back(), breaks[1] + pageHeight);
}

}  // namespace
}  // namespace tabra
