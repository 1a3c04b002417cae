// A sheet's print area and print titles on its grid: every kind of area, the column set it counts
// in, ranges that reach past the sheet's edge, and titles that repeat nothing.
#include "export/excel/workbook/XlsPrintRanges.h"

#include <gtest/gtest.h>

#include <optional>

#include "export/excel/grid/SheetGridFixture.h"
#include "model/area/AreaRef.h"

namespace tabra {
namespace {

class XlsPrintRangesTest : public test::SheetGridFixture {
protected:
    void SetUp() override
    {
        bindLayouters();
        // Default columns 10, 20, 30 wide; row 1 in a set of one column as wide as the first two.
        setWidths(defaultSet(), {10, 20, 30});
        wide = setOfRows(1, 1, {30});
        putCell(1, 0, test::formatWith({}), u"wide");
        putCell(3, 2, test::formatWith({}), u"last");
    }
    XlsPrintRanges rangesWithArea(const AreaRef& area)
    {
        document->setPrintArea(area);
        return printRangesOf(*document, build(4));
    }

    core::ComPtr<ColumnSet> wide;
};

TEST_F(XlsPrintRangesTest, EachKindOfPrintAreaLiesOnTheGrid)
{
    const struct {
        const char* name;
        AreaRef area;
        std::optional<XlsGridArea> expected;
    } cases[] = {
        {"none", AreaRef(), std::nullopt},
        {"rows, bounds in either order", AreaRef(3, 1, nullptr), XlsGridArea{1, 3, 0, kLastSheetColumn}},
        {"columns of the default set", AreaRef::makeColumns(1, 2, defaultSet()), XlsGridArea{0, kLastSheetRow, 1, 2}},
        {"a rectangle of the set of row 1", AreaRef::makeRect(1, 0, 1, 0, wide), XlsGridArea{1, 1, 0, 1}},
        {"a rectangle without a set", AreaRef::makeRect(0, 2, 2, 2, nullptr), XlsGridArea{0, 2, 2, 2}},
        {"past the last column and row", AreaRef::makeRect(2, 1, 70000, 300, defaultSet()),
         XlsGridArea{2, kLastSheetRow, 1, kLastSheetColumn}},
        {"starting beyond the last row", AreaRef(70000, 70001, nullptr), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(rangesWithArea(c.area).area, c.expected) << c.name;
}

TEST_F(XlsPrintRangesTest, TitlesAreWholeRowsAndWholeColumnsOfTheirSet)
{
    document->setRepeatRowsBegin(1);
    document->setRepeatRowsEnd(3);
    document->setRepeatColumnsBegin(0);
    document->setRepeatColumnsEnd(1);
    document->setRepeatColumnsColumnSet(wide);
    XlsPrintRanges ranges = printRangesOf(*document, build(4));
    EXPECT_FALSE(ranges.area);
    EXPECT_EQ(ranges.titleRows, (XlsGridArea{1, 2, 0, kLastSheetColumn}));
    EXPECT_EQ(ranges.titleColumns, (XlsGridArea{0, kLastSheetRow, 0, 1}));

    document->setRepeatRowsEnd(1);
    document->setRepeatColumnsEnd(0);
    ranges = printRangesOf(*document, build(4));
    EXPECT_FALSE(ranges.hasTitles());
}

}  // namespace
}  // namespace tabra
