// Row and column groups of a document: making and removing them, collapsing and expanding,
// showing a level, finding them at cells, and the row-group margin.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "core/Exception.h"
#include "model/ColumnSetTestDocument.h"
#include "model/sheet/GroupTree.h"

namespace tabra {
namespace {

// Exercises row and column groups through the document: groupArea and ungroupArea change the
// trees, the collapse, expand and level calls change the flags of the nodes and the hidden state
// of the rows or columns, and the find calls map a cell back to a group. The leading bool of the
// index-based calls picks the tree, true for columns and false for rows. Groups are addressed by
// their position in the tree, which shifts when a group is inserted before them. A parameterized
// suite at the end checks that bad indexes and ranges throw and leave the document as it was.
class SheetDocumentGroupsTest : public test::ColumnSetFixture {
protected:
    int32_t groupRows(int32_t first, int32_t last) { return document->groupArea(rows(first, last), false, 0); }
    // The reference is to the node in the document's tree, so the index must be valid at the time
    // of the call and may name another group after grouping or ungrouping.
    GroupNode& rowGroup(int32_t index) { return document->getRowGroups().at(index); }
    // "h" for each hidden row of first..last, "." for each visible one.
    std::string hiddenRows(int32_t first, int32_t last)
    {
        std::string out;
        for (int32_t row = first; row <= last; ++row) out += document->isRowHidden(row) ? 'h' : '.';
        return out;
    }
};

TEST_F(SheetDocumentGroupsTest, GroupingCoversTheRowsAndColumnsOfTheGroup)
{
    // The range is given backwards and stored in order, as 5..9. Grouping also extends the used
    // rows to the last grouped row: row 9 makes 10 of them.
    EXPECT_EQ(groupRows(9, 5), 0);
    EXPECT_EQ(document->getUsedRowCount(), 10);
    EXPECT_EQ(rowGroup(0).begin, 5);
    EXPECT_EQ(rowGroup(0).end, 9);

    const core::ComPtr<ColumnSet> set = setOfRows(0, 0);
    // The area is made of whole columns, so it becomes a column group although the flag asks for
    // rows; the flag decides only for rectangles. Column 6 is the last one covered, hence at least
    // 7 columns in the set.
    EXPECT_EQ(document->groupArea(columns(2, 6, set.get()), false, 1), 0);
    EXPECT_GE(set->getColumnCount(), 7);
    EXPECT_EQ(document->getColumnGroups().at(0).columnSet, set);
    EXPECT_EQ(document->getColumnGroups().at(0).headerPlacement, 1);

    // A rectangle gives a column group when asked for columns, a row group otherwise.
    EXPECT_EQ(document->groupArea(AreaRef::makeRect(20, 1, 30, 2, nullptr), true, 0), 0);
    // Index 0 now names the new group, which went in before the one of the other set. A rectangle
    // without a column set ends up in the default set.
    EXPECT_EQ(document->getColumnGroups().at(0).columnSet, document->getDefaultColumnSet());
    // The same rectangle as a row group covers rows 20..30. It comes after 5..9, so the result is
    // index 1, and the used rows grow to 31.
    EXPECT_EQ(document->groupArea(AreaRef::makeRect(20, 1, 30, 2, nullptr), false, 0), 1);
    EXPECT_EQ(document->getUsedRowCount(), 31);
    // An area without bounds cannot be grouped: the result is -1 and the row tree keeps its two
    // groups.
    EXPECT_EQ(document->groupArea(AreaRef(), false, 0), -1);
    EXPECT_EQ(document->getRowGroups().size(), 2u);
    // Addresses are compared, since the accessor must hand out the document's own tree and not a
    // copy of it.
    EXPECT_EQ(&document->getGroupNodes(true), &document->getColumnGroups());
    EXPECT_EQ(&document->getGroupNodes(false), &document->getRowGroupsAlias());
}

TEST_F(SheetDocumentGroupsTest, UngroupingMovesTheChildrenUp)
{
    groupRows(0, 30);
    groupRows(5, 20);
    groupRows(8, 10);
    // The three groups are nested at levels 0, 1 and 2. Removing the middle one must lift 8..10
    // from level 2 to level 1 and link it to 0..30, or its parent pointer would still lead to the
    // removed group.
    document->ungroupArea(rows(5, 20), false);
    ASSERT_EQ(document->getRowGroups().size(), 2u);
    EXPECT_EQ(rowGroup(1).begin, 8);
    EXPECT_EQ(rowGroup(1).level, 1);
    EXPECT_EQ(rowGroup(1).parent(), &rowGroup(0));
    // An unbounded area matches no group; it does not mean that all groups are removed.
    document->ungroupArea(AreaRef(), false);
    EXPECT_EQ(document->getRowGroups().size(), 2u);
}

TEST_F(SheetDocumentGroupsTest, CollapsingHidesTheGroupAndMarksItsChildrenHiddenByParent)
{
    groupRows(2, 20);
    groupRows(5, 9);
    // Grouping has already marked the document as changed, so the state is cleared to prove that
    // collapsing reports a change of its own.
    resetChanges();
    document->collapseGroup(false, 0, false);
    EXPECT_NE(document->getChangeState(), 0u);
    // Of the 23 rows asked for, 0 and 1 come before the group, 2..20 are the 19 hidden ones, and
    // 21 and 22 follow it.
    EXPECT_EQ(hiddenRows(0, 22), ".." + std::string(19, 'h') + "..");
    EXPECT_TRUE(document->isGroupCollapsed(false, 0));
    // Collapsed and hidden by parent are separate flags. The inner group is only hidden by its
    // parent here, which lets a later expansion tell whether it had been collapsed itself.
    EXPECT_FALSE(document->isGroupCollapsed(false, 1));
    EXPECT_TRUE(document->isGroupHiddenByParent(false, 1));
    EXPECT_FALSE(document->isGroupHiddenByParent(false, 0));

    document->expandGroup(false, 0, false);
    EXPECT_EQ(hiddenRows(0, 22), std::string(23, '.'));
    EXPECT_FALSE(document->isGroupCollapsed(false, 0));
    EXPECT_FALSE(document->isGroupHiddenByParent(false, 1));

    // The last argument carries the operation down to the nested groups, so now the inner group
    // gets the collapsed flag too.
    document->collapseGroup(false, 0, true);
    EXPECT_TRUE(document->isGroupCollapsed(false, 1));
}

TEST_F(SheetDocumentGroupsTest, ExpandingOneLevelLeavesCollapsedChildrenHidden)
{
    groupRows(2, 20);
    groupRows(5, 9);
    // The inner group is collapsed first, so that its own flag has to survive both the collapse
    // and the expansion of the outer one.
    document->collapseGroup(false, 1, false);
    document->collapseGroup(false, 0, false);
    document->expandGroup(false, 0, false);
    // Rows 2..4 reappear, 5..9 stay hidden by the inner group, and row 10 reappears behind it.
    EXPECT_EQ(hiddenRows(2, 10), "...hhhhh.");
    EXPECT_TRUE(document->isGroupCollapsed(false, 1));

    document->collapseGroup(false, 0, false);
    // With the last argument true the nested group is expanded as well, so all of rows 2..10
    // become visible.
    document->expandGroup(false, 0, true);
    EXPECT_EQ(hiddenRows(2, 10), std::string(9, '.'));
    EXPECT_FALSE(document->isGroupCollapsed(false, 1));
}

TEST_F(SheetDocumentGroupsTest, ShowingALevelCollapsesItAndExpandsTheLevelsAbove)
{
    groupRows(0, 30);
    groupRows(5, 20);
    groupRows(8, 10);
    document->showGroupLevel(false, 1, false);
    EXPECT_FALSE(document->isGroupCollapsed(false, 0));
    EXPECT_TRUE(document->isGroupCollapsed(false, 1));
    // The level-2 group keeps its flag clear although its rows are hidden, because collapseDeeper
    // is false.
    EXPECT_FALSE(document->isGroupCollapsed(false, 2));
    EXPECT_EQ(hiddenRows(4, 21), "." + std::string(16, 'h') + ".");

    // A level below 0 counts as 0; collapseDeeper collapses every level below it as well.
    document->showGroupLevel(false, -3, true);
    for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(document->isGroupCollapsed(false, i)) << i;
    EXPECT_EQ(hiddenRows(0, 30), std::string(31, 'h'));

    // Level 2 shown: the groups above it open, the collapsed level-2 group stays hidden.
    document->showGroupLevel(false, 2, false);
    EXPECT_FALSE(document->isGroupCollapsed(false, 0));
    EXPECT_FALSE(document->isGroupCollapsed(false, 1));
    EXPECT_TRUE(document->isGroupCollapsed(false, 2));
    // Rows 0..7 are 8 visible ones, 8..10 are hidden, and 11..30 are the remaining 20.
    EXPECT_EQ(hiddenRows(0, 30), std::string(8, '.') + "hhh" + std::string(20, '.'));
}

TEST_F(SheetDocumentGroupsTest, ColumnGroupsCollapseInTheirOwnColumnSet)
{
    const core::ComPtr<ColumnSet> set = setOfRows(3, 3);
    ColumnSet* defaults = document->getDefaultColumnSet().get();
    EXPECT_EQ(document->groupArea(columns(2, 4, set.get()), true, 0), 0);
    // Hiding the exact columns of a group collapses it only in the group's own column set. The
    // same numbers in the default set must not count, and they are shown again so that the loop
    // below starts with nothing hidden there.
    document->hideArea(columns(2, 4, defaults));
    EXPECT_FALSE(document->isGroupCollapsed(true, 0));
    document->showArea(columns(2, 4, defaults), false);

    document->collapseGroup(true, 0, false);
    for (int32_t column = 2; column <= 4; ++column) {
        EXPECT_TRUE(document->isColumnHidden(column, set.get())) << column;
        EXPECT_FALSE(document->isColumnHidden(column, defaults)) << column;
        // Row 3 uses the group's set and row 0 does not, so the same column is hidden in one row
        // and visible in the other.
        EXPECT_FALSE(document->isCellVisible(column, 3)) << column;
        EXPECT_TRUE(document->isCellVisible(column, 0)) << column;
    }
    AreaRef area;
    document->getGroupAreaByIndex(true, 0, area);
    EXPECT_TRUE(AreaRef::equals(area, columns(2, 4, set.get())));
    document->expandGroup(true, 0, false);
    EXPECT_TRUE(document->isCellVisible(2, 3));
}

TEST_F(SheetDocumentGroupsTest, FindsTheGroupOfACellAndItsHeader)
{
    groupRows(5, 9);
    AreaRef area;
    // The cell arguments are column, then row. Row 4 is outside 5..9 but directly before it, where
    // the header of this group lies, and still finds it; the area returned is that of the group
    // without the header row. Row 10, directly behind, finds nothing.
    EXPECT_EQ(document->findGroupAtCell(false, 0, 4, true, &area), 0);
    EXPECT_TRUE(AreaRef::equals(area, rows(5, 9)));
    EXPECT_EQ(document->findGroupAtCell(false, 0, 10, true, nullptr), -1);
    // With the flag false, a row inside an open group finds nothing; the same call finds the group
    // once it is collapsed.
    EXPECT_EQ(document->findGroupAtCell(false, 0, 7, false, nullptr), -1);
    document->collapseGroup(false, 0, false);
    EXPECT_EQ(document->findGroupAtCell(false, 0, 7, false, nullptr), 0);

    const core::ComPtr<ColumnSet> set = setOfRows(12, 12);
    document->groupArea(columns(1, 3, set.get()), true, 0);
    // A column group is found at a cell only if the cell's row uses the group's column set: row 12
    // does, row 11 does not.
    EXPECT_EQ(document->findGroupAtCell(true, 2, 12, true, nullptr), 0);
    EXPECT_EQ(document->findGroupAtCell(true, 2, 11, true, nullptr), -1);
    // Here the column set is passed in, so the row plays no part and even INT32_MAX is accepted. A
    // null set does not find the group of another set.
    EXPECT_EQ(document->findGroupAt(true, 2, INT32_MAX, set.get(), &area), 0);
    EXPECT_TRUE(AreaRef::equals(area, columns(1, 3, set.get())));
    EXPECT_EQ(document->findGroupAt(true, 2, INT32_MAX, nullptr, nullptr), -1);
}

TEST_F(SheetDocumentGroupsTest, AutomaticIndentGrowsWithTheRowGroupLevel)
{
    CellFormat format;
    format.setProperty(kPropIndent, 2);
    format.setProperty(kPropAutoIndent, 3);
    groupRows(0, 20);
    groupRows(5, 9);
    // Row 7 lies in two nested groups, so the indent is 2 + 2 * 3 = 8. Row 30 lies in none and
    // keeps the plain indent of 2.
    EXPECT_EQ(document->getEffectiveIndent(format, 7), 8u);
    EXPECT_EQ(document->getEffectiveIndent(format, 30), 2u);
}

TEST_F(SheetDocumentGroupsTest, RowGroupMarginWidthCountsRowGroupLevels)
{
    EXPECT_EQ(document->getRowGroupMarginWidth(), 0u);
    document->groupArea(columns(0, 3, nullptr), true, 0);
    // Column groups take no room in the row margin, so it stays 0 until the first row group
    // exists.
    EXPECT_EQ(document->getRowGroupMarginWidth(), 0u);
    groupRows(0, 9);
    EXPECT_EQ(document->getRowGroupMarginWidth(), 40u);
    groupRows(2, 3);
    // The nested group adds a second level, and with it 16 to the 40 of the first.
    EXPECT_EQ(document->getRowGroupMarginWidth(), 56u);
}

TEST_F(SheetDocumentGroupsTest, SettingGroupNodesSharesThemAndClearingEmptiesThem)
{
    groupRows(1, 4);
    GroupTree copy;
    copy.assign(document->getRowGroups());
    // The column tree gets a group of its own first, so that the address check below proves it was
    // replaced, as the size is 1 either way.
    document->groupArea(columns(0, 1, nullptr), true, 0);
    resetChanges();
    document->setGroupNodes(true, copy);
    EXPECT_NE(document->getChangeState(), 0u);
    ASSERT_EQ(document->getColumnGroups().size(), 1u);
    // The same address in both trees shows that assigning shares the nodes: a change made through
    // one tree is seen in the other.
    EXPECT_EQ(&document->getColumnGroups().at(0), &rowGroup(0));
    // The tree is passed to its own setter. Emptying the target before reading the source would
    // lose the group.
    document->setGroupNodes(false, document->getRowGroups());
    EXPECT_EQ(document->getRowGroups().size(), 1u);

    document->linkGroupHierarchy();
    // Both trees still hold the same node at this point, and clearing has to empty both of them.
    document->clearContent();
    EXPECT_TRUE(document->getRowGroups().empty());
    EXPECT_TRUE(document->getColumnGroups().empty());
}

// The name becomes part of the test's name, so it must be unique in the suite and hold only
// letters, digits and underscores.
struct BadCall {
    const char* name;
    std::function<void(ITabraDocument&)> call;
};

class SheetDocumentGroupsRefusalTest : public test::ColumnSetFixture, public testing::WithParamInterface<BadCall> {};

TEST_P(SheetDocumentGroupsRefusalTest, RefusesWithoutChangingTheDocument)
{
    // One row group and no column group: row index 1 is the first invalid one, and for columns
    // even 0 is invalid.
    document->groupArea(AreaRef(2, 4, nullptr), false, 0);
    resetChanges();
    // Hiding and grouping can add row records, so an unchanged count shows that the range was
    // checked before the first row was touched. The local name hides the rows() helper in this
    // test.
    const size_t rows = document->getRowMap().size();
    EXPECT_THROW(GetParam().call(*document), core::IllegalArgumentException);
    EXPECT_EQ(document->getChangeState(), 0u);
    EXPECT_EQ(document->getRowMap().size(), rows);
    EXPECT_EQ(document->getRowGroups().size(), 1u);
    EXPECT_FALSE(document->getRowGroups().at(0).collapsed);
}

// The indexes include the first one past the end, negative ones and the extremes of int32_t.
// HideTooManyRows ends at row 2,097,152, far from overflowing, so it must be refused by a limit on
// rows and not by an arithmetic check.
INSTANTIATE_TEST_SUITE_P(
    BadIndexes, SheetDocumentGroupsRefusalTest,
    testing::Values(BadCall{"IsCollapsedPastTheEnd", [](ITabraDocument& d) { d.isGroupCollapsed(false, 1); }},
                    BadCall{"IsCollapsedWithoutGroups", [](ITabraDocument& d) { d.isGroupCollapsed(true, 0); }},
                    BadCall{"CollapseNegative", [](ITabraDocument& d) { d.collapseGroup(false, -1, false); }},
                    BadCall{"CollapseHuge", [](ITabraDocument& d) { d.collapseGroup(false, INT32_MAX, true); }},
                    BadCall{"ExpandPastTheEnd", [](ITabraDocument& d) { d.expandGroup(false, 1, true); }},
                    BadCall{"HiddenByParentNegative", [](ITabraDocument& d) { d.isGroupHiddenByParent(false, INT32_MIN); }},
                    BadCall{"AreaByIndexPastTheEnd", [](ITabraDocument& d) {
                                AreaRef area;
                                d.getGroupAreaByIndex(false, 5, area);
                            }},
                    BadCall{"GroupNegativeRows", [](ITabraDocument& d) { d.groupArea(AreaRef(-1, 3, nullptr), false, 0); }},
                    BadCall{"GroupPastTheLastRow", [](ITabraDocument& d) { d.groupArea(AreaRef(0, INT32_MAX, nullptr), false, 0); }},
                    BadCall{"UngroupNegativeColumns",
                            [](ITabraDocument& d) { d.ungroupArea(AreaRef::makeColumns(INT32_MIN, 3, nullptr), true); }},
                    BadCall{"HideTooManyRows", [](ITabraDocument& d) { d.hideArea(AreaRef(0, 1 << 21, nullptr)); }},
                    BadCall{"HideNegativeColumns", [](ITabraDocument& d) { d.hideArea(AreaRef::makeColumns(-5, 2, nullptr)); }}),
    [](const testing::TestParamInfo<BadCall>& c) { return c.param.name; });

}  // namespace
}  // namespace tabra
