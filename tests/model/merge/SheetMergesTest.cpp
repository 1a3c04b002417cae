/*
 * Checks how SheetMerges keeps merged areas, what it reports to its host and how it plans for
 * inserted or deleted rows. The fixture ties a SheetMerges to a host that logs added and removed
 * rectangles, so most tests change merges and then read those logs or the stores. The shift tests
 * put entries straight into the stores and read the planned steps without carrying them out.
 * Rectangles are left, top, right, bottom, with inclusive bounds.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/merge/SheetMerges.h"

namespace tabra {
namespace {

// Stands in both bounds of the direction a merge fills entirely: left and right for whole rows,
// top and bottom for whole columns.
constexpr int32_t kAll = MergeEntry::kAllLines;

// A document that only keeps what the merges tell it; the operations tested here never reach
// its main interface.
class RecordingHost : public MergeHost {
public:
    virtual ~RecordingHost() = default;
    // Throws instead of returning a dummy, so an operation that starts to need the document fails
    // its test at once.
    ITabraDocument& mergeDocument() override { throw std::logic_error("the document's interface is not needed here"); }
    void markMergesChanged() override { ++changeMarks; }
    void recordMergeAdded(const MergeEntry& entry) override { added.push_back(entry.rect); }
    void recordMergeRemoved(const MergeEntry& entry) override { removed.push_back(entry.rect); }
    void recordAreaCells(const AreaRef&, bool) override {}
    void recordNamedAreaChange(int32_t, const std::u16string&, const NamedAreaRef&) override {}
    void coverRow(int32_t) override {}
    void ensureColumnCount(ColumnSet&, int32_t) override {}
    void removeCellObjectsInArea(const AreaRef&) override {}

    int changeMarks = 0;
    std::vector<core::Rect> added;
    std::vector<core::Rect> removed;
};

class SheetMergesTest : public testing::Test {
protected:
    MergeEntry rect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t kind = MergeEntry::kMerge)
    {
        return MergeEntry(core::Rect{left, top, right, bottom}, kind, sets.defaultSet());
    }
    MergeEntry rows(int32_t top, int32_t bottom) { return rect(kAll, top, kAll, bottom); }

    // A rows area top..bottom inserted or deleted.
    AreaShiftGeometry rowShift(int32_t top, int32_t bottom, bool insertion)
    {
        AreaShiftGeometry shift;
        shift.area = AreaRef(top, bottom, nullptr);
        shift.set = sets.defaultSet();
        shift.vertical = true;
        shift.insertion = insertion;
        // The area counts its last row in, while the block's bottom lies one past it: rows 1 to 4
        // give a block from 1 to 5 and n = 4.
        shift.block = core::Rect{0, top, INT32_MAX, bottom + 1};
        shift.first = top;
        shift.last = bottom;
        shift.n = int64_t{bottom} - top + 1;
        return shift;
    }

    // Host and sets come before merges, which is built from both; members are constructed in the
    // order of their declaration.
    RecordingHost host;
    SheetColumnSets sets;
    SheetMerges merges{host, sets};
};

TEST_F(SheetMergesTest, AddingRecordsAndMarksEveryEntry)
{
    merges.replaceAll({rect(0, 0, 1, 1), rows(4, 6)});
    EXPECT_EQ(host.added, (std::vector<core::Rect>{{0, 0, 1, 1}, {kAll, 4, kAll, 6}}));
    EXPECT_GE(host.changeMarks, 2);
    core::Rect found;
    EXPECT_TRUE(merges.findAt(5, 3, found));
}

TEST_F(SheetMergesTest, WholeColumnMergesFollowRowsToASetThatHasNoneOfTheirColumns)
{
    const core::ComPtr<ColumnSet> other = ColumnSet::create();
    merges.replaceAll({rect(2, kAll, 3, kAll), rect(5, kAll, 5, kAll),
                       MergeEntry(core::Rect{5, kAll, 6, kAll}, MergeEntry::kMerge, other)});
    host.added.clear();
    // Columns 2 to 3 are free in the other set and get a copy there. Column 5 is passed over
    // because a merge starting at 5 exists, even though that one reaches to 6.
    merges.moveWholeColumnMerges(*sets.defaultSet(), *other);
    EXPECT_EQ(host.added, (std::vector<core::Rect>{{2, kAll, 3, kAll}}))
        << "the columns starting at 5 have a merge in the other set already";
    // The three entries stay where they were and one copy joins them.
    EXPECT_EQ(merges.stores().columnMerges().size(), 4u);
}

TEST_F(SheetMergesTest, ASetsMergesNeedTheColumnsUpToTheirRightmost)
{
    const core::ComPtr<ColumnSet> other = ColumnSet::create();
    EXPECT_EQ(merges.columnExtentOf(*sets.defaultSet()), 0);
    merges.replaceAll({rect(1, 0, 4, 2), rect(7, kAll, 8, kAll), rows(3, 5),
                       MergeEntry(core::Rect{0, 9, 20, 9}, MergeEntry::kMerge, other)});
    // The extent is a column count: rightmost column 8 gives 9, and column 20 gives 21 in the
    // other set.
    EXPECT_EQ(merges.columnExtentOf(*sets.defaultSet()), 9) << "whole-row merges need no column";
    EXPECT_EQ(merges.columnExtentOf(*other), 21);
}

TEST_F(SheetMergesTest, UnmergingACellTakesOnlyTheMergeThatCoversIt)
{
    // Goes in first with the same rectangle, so a lookup by position alone could take this entry
    // instead of the real merge.
    merges.add(rect(2, 2, 4, 4, MergeEntry::kHorizontalUnmerge));
    merges.add(rect(2, 2, 4, 4));
    merges.add(rect(6, 2, 7, 3));
    host.removed.clear();

    EXPECT_FALSE(merges.unmergeCellAt(5, 5));
    EXPECT_TRUE(merges.unmergeCellAt(3, 3));
    EXPECT_EQ(host.removed, (std::vector<core::Rect>{{2, 2, 4, 4}}));
    MergeList left;
    merges.stores().copyAll(left);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].kind, MergeEntry::kHorizontalUnmerge);
    EXPECT_EQ(left[1].rect, (core::Rect{6, 2, 7, 3}));
}

// Whole-row merges under an insertion or deletion of rows: the steps name what is removed, what
// comes back where, and in which order.
struct LineShiftCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    bool insertion;
    int32_t top, bottom;       // the rows inserted or deleted
    core::Rect merge;          // a whole-row merge
    bool moves;
    core::Rect movedTo;
};

class SheetMergesLineShiftTest : public SheetMergesTest, public testing::WithParamInterface<LineShiftCase> {};

TEST_P(SheetMergesLineShiftTest, PlansRemovalThenAddition)
{
    const LineShiftCase& c = GetParam();
    merges.stores().add(MergeEntry(c.merge, MergeEntry::kMerge, sets.defaultSet()));
    MergeShift shift;
    merges.planLineShift(rowShift(c.top, c.bottom, c.insertion), shift);
    if (!c.moves) {
        EXPECT_TRUE(shift.steps.empty());
        return;
    }
    ASSERT_EQ(shift.steps.size(), 3u);
    EXPECT_EQ(shift.steps[0].step, MergeShift::Step::Remove);
    EXPECT_EQ(shift.steps[0].entry.rect, c.merge);
    EXPECT_EQ(shift.steps[1].step, MergeShift::Step::RecordAdded);
    EXPECT_EQ(shift.steps[1].entry.rect, c.movedTo);
    EXPECT_EQ(shift.steps[2].step, MergeShift::Step::AddBack);
    EXPECT_EQ(shift.steps[2].entry.rect, c.movedTo);
    EXPECT_TRUE(shift.wasRemoved(MergeEntry(c.merge, MergeEntry::kMerge, sets.defaultSet())));
    // Whole-line merges never widen a column set.
    EXPECT_EQ(shift.widestMovedColumn, -1);
}

// Rows 2 to 4 are merged in each case. One row inserted at 3 lies inside and stretches them to 2
// to 5; deleting row 3 leaves 2 to 3; an insertion at 8 is below and plans nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetMergesLineShiftTest,
    testing::Values(LineShiftCase{"InsertBelowStays", true, 8, 9, {kAll, 2, kAll, 4}, false, {}},
                    LineShiftCase{"InsertAboveMoves", true, 0, 1, {kAll, 2, kAll, 4}, true, {kAll, 4, kAll, 6}},
                    LineShiftCase{"InsertInsideGrows", true, 3, 3, {kAll, 2, kAll, 4}, true, {kAll, 2, kAll, 5}},
                    LineShiftCase{"DeleteAboveMovesBack", false, 0, 0, {kAll, 2, kAll, 4}, true, {kAll, 1, kAll, 3}},
                    LineShiftCase{"DeleteInsideShrinks", false, 3, 3, {kAll, 2, kAll, 4}, true, {kAll, 2, kAll, 3}}),
    [](const testing::TestParamInfo<LineShiftCase>& shiftCase) { return std::string(shiftCase.param.name); });

TEST_F(SheetMergesTest, DeletedBlockRemovesTheMergesItHoldsWholly)
{
    // Rows 1 to 4 are deleted. The merges on rows 2 to 3 lie inside and go; the one on 5 to 9 is
    // outside and gets no step from this call.
    merges.stores().add(rows(2, 3));
    merges.stores().add(rows(5, 9));
    merges.stores().add(rect(0, 2, 1, 3));
    MergeShift shift;
    merges.planRemovalsInBlock(rowShift(1, 4, false), shift);
    std::vector<core::Rect> removed;
    for (const MergeShift::Item& item : shift.steps) {
        EXPECT_EQ(item.step, MergeShift::Step::Remove);
        removed.push_back(item.entry.rect);
    }
    EXPECT_EQ(removed, (std::vector<core::Rect>{{kAll, 2, kAll, 3}, {0, 2, 1, 3}}));
}

}  // namespace
}  // namespace tabra
