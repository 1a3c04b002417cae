// The page breaks of a sheet on its grid: those of column formats at the grid lines of their
// columns' edges, those of row formats at the grid lines of their rows' edges, also where a
// cell's picture splits a row into two grid rows.
#include <gtest/gtest.h>

#include "export/excel/grid/GridPageBreaks.h"
#include "export/excel/grid/SheetGridFixture.h"
#include "model/area/AreaRef.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellPictureCodes.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using test::formatWith;

class SheetPageBreaksTest : public test::SheetGridFixture {};

TEST_F(SheetPageBreaksTest, ColumnPageBreaksFallOnTheGridLinesOfTheirEdges)
{
    bindLayouters();
    setWidths(defaultSet(), {10, 20, 30});
    // The page flags of a column: bit 0 a break before it, bit 2 after it.
    setColumnFormat(defaultSet(), 1, {{kPropWidth, 20}, {kPropHeight, 0x5}});
    const core::ComPtr<ColumnSet> second = setOfRows(1, 1, {15, 15});
    setColumnFormat(second.get(), 0, {{kPropWidth, 15}, {kPropHeight, 0x4}});
    putCell(1, 0, formatWith({}), u"second");
    SheetGrid& sheet = build(2);
    // Lines 0, 10, 15, 30, 60.
    EXPECT_EQ(buildVerticalPageBreaks(sheet, *document),
              (std::vector<GridPageBreak>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
}

TEST_F(SheetPageBreaksTest, RowPageBreaksFallOnTheGridLinesOfTheirEdgesAcrossEveryColumn)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    bindLayouters();
    setWidths(defaultSet(), {40, 160, 40});
    const uint32_t picture = addPicture(20, 10);
    ASSERT_NE(picture, 0u);
    setRowHeight(0, 150);
    // Row 0 is two grid rows: its text above its picture, centred at the bottom at its own size.
    putCell(0, 1,
            formatWith({{kPropPicIndex, picture}, {kPropPicHorizontalAlignment, 6}, {kPropPictureSizeMode, kSizeModeNatural}}),
            u"x");
    putCell(3, 0, formatWith({}), u"last");
    // Row 0 breaks nothing above it and a page below it; a page starts at row 2, and one below
    // row 5, which the grid of four rows does not reach.
    document->setPageTop(AreaRef(0, 0, defaultSet()), true);
    document->setPageBottom(AreaRef(0, 0, defaultSet()), true);
    document->setPageTop(AreaRef(2, 2, defaultSet()), true);
    document->setPageBottom(AreaRef(5, 5, defaultSet()), true);
    SheetGrid& sheet = build(4);
    ASSERT_EQ(sheet.rowBottoms(), (SheetGrid::Boundaries{0, 2, 3, 4, 5}));
    EXPECT_EQ(buildHorizontalPageBreaks(sheet, *document),
              (std::vector<GridPageBreak>{{2, 0, 255}, {3, 0, 255}}));
}

}  // namespace
}  // namespace tabra
