// Hiding and showing rows and columns, and the visibility of cells.
#include <gtest/gtest.h>

#include <string>

#include "model/ColumnSetTestDocument.h"

namespace tabra {
namespace {

using test::formatWith;

// Covers hideArea and showArea on rows, columns and the whole document, and what isRowHidden,
// isColumnHidden and isCellVisible report afterwards. Hiding is kept as a property of the row's
// format, so the helpers look up the row record and its format index to see whether records were
// created and other properties survived. Hiding creates missing row records, while showing and
// asking do not. Groups are tied in: hiding a group's exact range collapses it, and showing can
// expand the groups it meets.
class SheetDocumentHidingTest : public test::ColumnSetFixture {
protected:
    std::string hiddenRows(int32_t first, int32_t last)
    {
        std::string out;
        for (int32_t row = first; row <= last; ++row) out += document->isRowHidden(row) ? 'h' : '.';
        return out;
    }
    bool rowExists(int32_t row)
    {
        int64_t* index = nullptr;
        return document->findRow(row, index);
    }
    // Gives -1 for a row without a record, so two calls can be compared without a separate
    // existence check.
    int64_t rowFormatIndex(int32_t row)
    {
        int64_t* index = nullptr;
        return document->findRow(row, index) ? *index : -1;
    }
};

TEST_F(SheetDocumentHidingTest, HidingRowsCreatesTheirRecordsAndKeepsTheirFormats)
{
    // Row 6 gets a height before it is hidden, to prove that hiding adds to a row's format and
    // does not replace it.
    setRowHeight(6, 40);
    resetChanges();
    document->hideArea(rows(9, 5));
    EXPECT_NE(document->getChangeState(), 0u);
    for (int32_t row = 5; row <= 9; ++row) EXPECT_TRUE(rowExists(row)) << row;
    EXPECT_FALSE(rowExists(4));
    EXPECT_EQ(document->getUsedRowCount(), 10);
    EXPECT_EQ(hiddenRows(4, 10), ".hhhhh.");
    EXPECT_EQ(propertyOf(static_cast<uint64_t>(rowFormatIndex(6)), kPropHeight), 40);

    document->showArea(rows(6, 6), false);
    EXPECT_EQ(hiddenRows(4, 10), ".h.hhh.");
    // Showing removes the hidden property, which then reads as -1; it is not stored as 0.
    EXPECT_EQ(propertyOf(static_cast<uint64_t>(rowFormatIndex(6)), kPropHidden), -1);
    EXPECT_EQ(propertyOf(static_cast<uint64_t>(rowFormatIndex(6)), kPropHeight), 40);
}

TEST_F(SheetDocumentHidingTest, HidingExactlyTheRowsOfAGroupCollapsesIt)
{
    document->groupArea(rows(5, 9), false, 0);
    // Rows 5..8 are four of the group's five, so it stays open. The second call covers 5..9
    // exactly, given backwards.
    document->hideArea(rows(5, 8));
    EXPECT_FALSE(document->isGroupCollapsed(false, 0));
    document->hideArea(rows(9, 5));
    EXPECT_TRUE(document->isGroupCollapsed(false, 0));
}

TEST_F(SheetDocumentHidingTest, ShowingCreatesNoRowsAndTouchesOnlyHiddenFormats)
{
    document->hideArea(rows(5, 6));
    // Row 7 stores the hidden property with value 0. It counts as visible, so showing must leave
    // its format index alone.
    document->setRowFormat(7, formatWith(kPropHidden, 0));
    const int64_t notHidden = rowFormatIndex(7);
    document->showArea(rows(4, 9), false);
    EXPECT_EQ(hiddenRows(4, 9), "......");
    EXPECT_FALSE(rowExists(4));
    EXPECT_FALSE(rowExists(8));
    EXPECT_FALSE(rowExists(9));
    EXPECT_EQ(rowFormatIndex(7), notHidden);
}

TEST_F(SheetDocumentHidingTest, ARectangleIsNeitherHiddenNorShown)
{
    document->hideArea(AreaRef::makeRect(1, 1, 3, 3, nullptr));
    // No records at all: the rectangle is turned away before rows 1..3 are created.
    EXPECT_TRUE(document->getRowMap().empty());
    document->hideArea(rows(1, 3));
    document->showArea(AreaRef::makeRect(1, 1, 3, 3, nullptr), true);
    EXPECT_EQ(hiddenRows(1, 3), "hhh");
}

TEST_F(SheetDocumentHidingTest, ShowingTheWholeDocumentShowsAndExpandsEverything)
{
    const core::ComPtr<ColumnSet> set = setOfRows(20, 20);
    document->groupArea(rows(1, 3), false, 0);
    document->groupArea(columns(2, 4, set.get()), true, 0);
    document->collapseGroup(false, 0, false);
    document->collapseGroup(true, 0, false);
    document->hideArea(columns(7, 7, nullptr));
    // An area without bounds stands for the whole document here, and reaches the default column
    // set as well as the one of row 20.
    document->showArea(AreaRef(), true);
    EXPECT_FALSE(document->isGroupCollapsed(false, 0));
    EXPECT_FALSE(document->isGroupCollapsed(true, 0));
    EXPECT_EQ(hiddenRows(0, 4), ".....");
    EXPECT_FALSE(document->isColumnHidden(3, set.get()));
    EXPECT_FALSE(document->isColumnHidden(7, nullptr));
}

TEST_F(SheetDocumentHidingTest, ShowingWithExpandGroupsExpandsOnlyTheGroupsItMeets)
{
    // The groups are made out of order, but the tree sorts them by position: index 1 is 5..6 and
    // index 2 is 10..12.
    for (const auto& [first, last] : {std::pair{0, 3}, std::pair{10, 12}, std::pair{5, 6}}) {
        document->groupArea(rows(first, last), false, 0);
    }
    for (int32_t i = 0; i < 3; ++i) document->collapseGroup(false, i, false);
    document->showArea(rows(3, 8), true);
    EXPECT_FALSE(document->isGroupCollapsed(false, 0));  // 0..3 contains the first row
    EXPECT_FALSE(document->isGroupCollapsed(false, 1));  // 5..6 lies between
    EXPECT_TRUE(document->isGroupCollapsed(false, 2));   // 10..12 is not met
    // Expanding group 0..3 this way clears its collapsed flag but shows only the rows of the area,
    // so 0..2 stay hidden and 3..9 are visible.
    EXPECT_EQ(hiddenRows(0, 12), "hhh......." "hhh");

    // Showing rows inside a collapsed group makes them visible; the group stays collapsed.
    document->showArea(rows(11, 11), false);
    EXPECT_EQ(hiddenRows(10, 12), "h.h");
    EXPECT_TRUE(document->isGroupCollapsed(false, 2));
}

TEST_F(SheetDocumentHidingTest, ACellIsHiddenByItsRowOrByItsColumnInTheRowsColumnSet)
{
    const core::ComPtr<ColumnSet> set = setOfRows(2, 2);
    document->hideArea(columns(4, 4, set.get()));
    document->hideArea(rows(6, 6));
    // Hiding column 4 extends the set to 5 columns, as the hidden state needs a column to be
    // stored on.
    EXPECT_EQ(set->getColumnCount(), 5);
    const size_t rowsBefore = document->getRowMap().size();
    EXPECT_FALSE(document->isCellVisible(4, 2));
    EXPECT_TRUE(document->isCellVisible(3, 2));
    EXPECT_TRUE(document->isCellVisible(4, 1)) << "the same column of another column set";
    EXPECT_FALSE(document->isCellVisible(0, 6));
    EXPECT_TRUE(document->isCellVisible(0, 100));
    // Positions far outside the sheet count as visible and do not throw; the row count below shows
    // that asking creates no records.
    EXPECT_TRUE(document->isCellVisible(INT32_MAX, INT32_MIN));
    EXPECT_EQ(document->getRowMap().size(), rowsBefore);

    // The range runs past the set's 5 columns, which showing accepts.
    document->showArea(columns(0, 10, set.get()), false);
    EXPECT_TRUE(document->isCellVisible(4, 2));
}

}  // namespace
}  // namespace tabra
