// The bands a sheet is written in.
#include "export/html/css/OutputBands.h"

#include <gtest/gtest.h>

#include <vector>

#include "layout/layouter/LayouterFixture.h"

namespace tabra::html {
namespace {

// Checks the breaks, band counts, widths and view rectangle that computeBands writes into an
// HtmlBandRecord for a sheet of 8 columns. The tests pass empty options or fill a BandOptions, use
// a fresh record for each call and compare the breaks by position alone. Expected widths and edges
// are asked of the same layouter that computeBands was given, so the tests do not depend on how
// wide a column happens to be.
class OutputBandsTest : public test::LayouterFixture {
protected:
    void SetUp() override
    {
        bind();
        defaultSet()->setColumnCount(8);
    }

    std::vector<int32_t> positions(const std::vector<PageBreak>& breaks)
    {
        std::vector<int32_t> out;
        for (const PageBreak& item : breaks) out.push_back(item.position);
        return out;
    }

    // Sums over the half-open range from first up to but not including end: widthOf(0, 5) adds
    // columns 0 to 4, and an empty range gives 0.
    int32_t widthOf(int32_t first, int32_t end)
    {
        int32_t sum = 0;
        for (int32_t column = first; column < end; ++column) sum += layouter->columnWidthDevice(column, defaultSet());
        return sum;
    }
};

TEST_F(OutputBandsTest, TheTableLayoutIsOneBand)
{
    HtmlBandRecord bands;
    computeBands(*document, *layouter, nullptr, {}, defaultSet(), defaultSet(), 8, bands);
    EXPECT_EQ(positions(bands.rowBreaks), (std::vector<int32_t>{0}));
    EXPECT_EQ(positions(bands.columnBreaks), (std::vector<int32_t>{0}));
    EXPECT_EQ(bands.rowBandCount, 1);
    EXPECT_EQ(bands.columnBandCount, 1);
    EXPECT_TRUE(bands.columnBandWidths.empty());
    EXPECT_EQ(bands.pagesPerSheet, 1);
}

TEST_F(OutputBandsTest, TheWebClientFormFollowsTheExportArea)
{
    struct Case {
        int32_t lastColumn;
        std::vector<int32_t> columns;
    };
    // A lastColumn of -1 means up to the column count, so the closing break is 8. A lastColumn of
    // 5 is itself the closing break. Rows differ: endRow 9 is still inside the area, so its
    // closing break is 10.
    const Case cases[] = {{-1, {3, 8}}, {5, {3, 5}}};
    for (const Case& c : cases) {
        BandOptions options;
        options.mode = kWebClientLayout;
        options.area = {.firstRow = 2, .endRow = 9, .firstColumn = 3, .lastColumn = c.lastColumn};
        HtmlBandRecord bands;
        computeBands(*document, *layouter, nullptr, options, defaultSet(), defaultSet(), 8, bands);
        EXPECT_EQ(positions(bands.rowBreaks), (std::vector<int32_t>{2, 10}));
        EXPECT_EQ(positions(bands.columnBreaks), c.columns);
        // Two breaks are the start and the end of one band, so {3, 5} counts as 1 and not 2.
        EXPECT_EQ(bands.columnBandCount, 1);
        // The first band's width counts the columns from 0.
        EXPECT_EQ(bands.columnBandWidths, (std::vector<int32_t>{widthOf(0, c.columns[1])}));
    }
}

TEST_F(OutputBandsTest, GivenPageBreaksSpanTheWebViewRectangle)
{
    BandOptions options;
    options.mode = kWebClientLayout;
    options.useGivenPageBreaks = true;
    options.area = {.firstRow = 0, .endRow = 9, .firstColumn = 0, .lastColumn = -1};
    options.pageRowBreaks = {{0, defaultSet()}, {4, defaultSet()}};
    options.pageColumnBreaks = {{1, defaultSet()}, {3, defaultSet()}};
    HtmlBandRecord bands;
    computeBands(*document, *layouter, nullptr, options, defaultSet(), defaultSet(), 8, bands);
    EXPECT_EQ(positions(bands.pageRowBreaks), (std::vector<int32_t>{0, 4}));
    int32_t left = 0;
    int32_t right = 0;
    layouter->columnRangeExtentInView(defaultSet(), 1, 2, &left, &right);
    // The rectangle follows the given breaks and not the wider area: it starts at the near edge of
    // column 1 and ends at the near edges of column 3 and row 4. The last break in each direction
    // therefore closes the rectangle.
    EXPECT_EQ(bands.webViewRect.left, left);
    layouter->columnRangeExtentInView(defaultSet(), 3, 4, &left, &right);
    EXPECT_EQ(bands.webViewRect.right, left);
    int32_t top = 0;
    int32_t bottom = 0;
    layouter->rowRangeExtentInView(4, 5, &top, &bottom);
    EXPECT_EQ(bands.webViewRect.bottom, top);
}

}  // namespace
}  // namespace tabra::html
