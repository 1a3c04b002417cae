// The neighbours a cell's text may run into: free cells beside centred text and the start of a
// run centred across the selected columns.
#include "model/export/OverflowCells.h"

#include <gtest/gtest.h>

#include <climits>

#include "model/ColumnSetTestDocument.h"
#include "model/merge/MergeEntry.h"

namespace tabra::test {
namespace {

class OverflowCellsTest : public ColumnSetFixture {
protected:
    OverflowCellsTest()
    {
        document->getDefaultColumnSet()->setColumnCount(INT32_MAX);
        // Row 0 runs across the selection everywhere: text at 1, a value flag at 3 (set) and 4
        // (present but clear), a picture at 5, a bare record at 7, a merged area over 9 and 10.
        document->setRowFormat(0, formatWith(kPropBySelectedColumns, 1));
        setCell(0, 1, u"text", {});
        setCell(0, 3, u"", formatWith(kPropContainsValue, 1));
        setCell(0, 4, u"", formatWith(kPropContainsValue, 0));
        setCell(0, 5, u"", formatWith(kPropPicIndex, 1));
        setCell(0, 7, u"", formatWith(kPropWidth, 10));
        document->mergeArea(MergeEntry({9, 0, 10, 0}, MergeEntry::kMerge, document->getDefaultColumnSet()));
        // Row 2 runs across the selection, but its cell 2 says it does not.
        document->setRowFormat(2, formatWith(kPropBySelectedColumns, 1));
        setCell(2, 2, u"", formatWith(kPropBySelectedColumns, 0));
        // Row 3 runs across the selection; its one cell (which gives the row its cells) is bare.
        document->setRowFormat(3, formatWith(kPropBySelectedColumns, 1));
        setCell(3, 0, u"", formatWith(kPropWidth, 10));
    }

    void setCell(int32_t row, int32_t column, const std::u16string& text, const CellFormat& format)
    {
        ContentRecord content;
        if (!text.empty()) content.setTextString(text);
        content.setFormatIndex(static_cast<uint64_t>(document->addFormat(format)));
        document->setCellContent(row, column, content);
    }
};

TEST_F(OverflowCellsTest, ACellIsFreeWithoutTextValueFlagOrMergedArea)
{
    struct Case {
        int32_t row, column;
        bool free;
    };
    const Case cases[] = {
        {0, 1, false},  // text
        {0, 2, true},   // no record
        {0, 3, false},  // the value flag set
        {0, 4, false},  // the value flag present, though clear
        {0, 5, true},   // a picture alone
        {0, 7, true},   // a record without text
        {0, 9, false},  // in a merged area
        {0, 10, false},
        {5, 5, true},   // a row that does not exist
    };
    for (const Case& c : cases)
        EXPECT_EQ(isCellFreeForOverflow(*document, c.row, c.column), c.free) << c.row << "," << c.column;
}

TEST_F(OverflowCellsTest, ARunCentredAcrossTheSelectionStartsAfterTheCellThatStopsIt)
{
    struct Case {
        int32_t row, column, start;
    };
    const Case cases[] = {
        {0, 0, 0},    // nothing to the left
        {0, -1, -1},  // below 1: as it is
        {0, 1, 0},    // the walk passes column 0
        {0, 2, 2},    // text in 1
        {0, 4, 4},    // the value flag in 3
        {0, 5, 4},    // a clear value flag in 4 does not stop the walk
        {0, 6, 6},    // a picture in 5
        {0, 8, 6},    // a bare record in 7 does not stop it either
        {1, 3, 3},    // the row is not centred across the selection
        {2, 4, 3},    // its cell 2 is not
        {3, INT32_MAX, 0},  // a row of nothing but plain columns is walked over at once
    };
    for (const Case& c : cases)
        EXPECT_EQ(findCentreAcrossRunStart(c.row, c.column, *document), c.start) << c.row << "," << c.column;
}

}  // namespace
}  // namespace tabra::test
