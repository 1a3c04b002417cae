/*
 * Checks the row and column outline groups of a sheet: making them from areas, expanding those
 * that meet a range of lines, and measuring the margin they need. The groups keep their own nodes
 * but reach the document through a host interface, which a recording double implements here. The
 * tests therefore look both at the nodes and at what the host was told.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "core/Exception.h"
#include "model/group/SheetOutlineGroups.h"

namespace tabra {
namespace {

// A document that only keeps what the groups tell it; the operations tested here never reach its
// main interface (hiding, showing, the column set of a row).
class RecordingHost : public GroupHost {
public:
    virtual ~RecordingHost() = default;
    // Throwing makes a test fail loudly if an operation reaches for the document after all.
    ITabraDocument& groupDocument() override { throw std::logic_error("the document's interface is not needed here"); }
    void markGroupsChanged() override { ++changeMarks; }
    void recordGroupCollapsed(bool columns, int32_t index) override { records.emplace_back(columns, index); }
    void coverRow(int32_t row) override { coveredRow = row; }
    void ensureColumnCount(ColumnSet& set, int32_t count) override
    {
        grownSet = &set;
        grownTo = count;
    }

    int changeMarks = 0;
    std::vector<std::pair<bool, int32_t>> records;
    int32_t coveredRow = -1;
    ColumnSet* grownSet = nullptr;
    int32_t grownTo = -1;
};

AreaOwner ownerOf(const core::ComPtr<ColumnSet>& set) { return core::query<IUnknown>(set.get()); }

class SheetOutlineGroupsTest : public testing::Test {
protected:
    // The groups refer to the host and the column sets, so those two are declared first and
    // destroyed last.
    RecordingHost host;
    SheetColumnSets sets;
    SheetOutlineGroups groups{host, sets};
};

TEST_F(SheetOutlineGroupsTest, GroupsGrowTheSheetToHoldThem)
{
    // The area is given with its rows reversed; the group still spans rows 3 to 9, and the host is
    // asked to cover row 9.
    EXPECT_EQ(groups.group(AreaRef(9, 3, ownerOf(sets.defaultSet())), false, 0), 0);
    EXPECT_EQ(host.coveredRow, 9);
    // Columns of an area without an owner count in the default set.
    EXPECT_EQ(groups.group(AreaRef::makeColumns(2, 6, nullptr), true, 0), 0);
    EXPECT_EQ(host.grownSet, sets.defaultSet().get());
    // The host is told a count, not an index: holding column 6 takes 7 columns.
    EXPECT_EQ(host.grownTo, 7);
    const AreaRef rows = groups.areaAt(false, 0);
    EXPECT_EQ(rows.kind(), AreaKind::Rows);
    EXPECT_EQ(rows.minIndex(), 3);
    EXPECT_EQ(rows.maxIndex(), 9);
    EXPECT_EQ(groups.of(true).at(0).getColumnSet(), sets.defaultSet());
}

TEST_F(SheetOutlineGroupsTest, TheWholeTableMakesNoGroupAndLinesOutsideTheSheetAreRefused)
{
    EXPECT_EQ(groups.group(AreaRef(), false, 0), SheetGroups::kNoGroup);
    // The change is marked even though no group came of the call.
    EXPECT_EQ(host.changeMarks, 1);
    EXPECT_TRUE(groups.of(false).empty());
    EXPECT_THROW(groups.group(AreaRef(-2, 4, ownerOf(sets.defaultSet())), false, 0), core::IllegalArgumentException);
    EXPECT_TRUE(groups.of(false).empty());
    // The refusal comes before the host is asked to cover any row, so the sheet does not grow.
    EXPECT_EQ(host.coveredRow, -1);
}

TEST_F(SheetOutlineGroupsTest, ExpandingTheGroupsMeetingLinesRecordsOnlyTheCollapsedOnes)
{
    const AreaOwner owner = ownerOf(sets.defaultSet());
    groups.group(AreaRef(0, 2, owner), false, 0);
    groups.group(AreaRef(5, 8, owner), false, 0);
    groups.group(AreaRef(12, 14, owner), false, 0);
    // All but the group beginning at row 5 are collapsed.
    for (const RefPtr<GroupNode>& node : groups.of(false).nodes()) node->collapsed = node->begin != 5;
    groups.expandMeeting(false, 2, 13);
    EXPECT_EQ(host.records, (std::vector<std::pair<bool, int32_t>>{{false, 0}, {false, 2}}));
    for (const RefPtr<GroupNode>& node : groups.of(false).nodes()) EXPECT_FALSE(node->collapsed);
}

TEST_F(SheetOutlineGroupsTest, TheRowMarginWidensWithEveryLevel)
{
    EXPECT_EQ(groups.rowMarginWidth(), 0u);
    const AreaOwner owner = ownerOf(sets.defaultSet());
    groups.group(AreaRef(0, 9, owner), false, 0);
    const uint32_t oneLevel = groups.rowMarginWidth();
    groups.group(AreaRef(2, 4, owner), false, 0);
    // Rows 2 to 4 lie within 0 to 9 and form a second level; the hierarchy is linked before the
    // width is read again.
    groups.linkHierarchy();
    EXPECT_GT(oneLevel, 0u);
    // Taking the difference leaves out whatever fixed part the margin has, so 16 is the step for
    // one more level.
    EXPECT_EQ(groups.rowMarginWidth() - oneLevel, 16u);
}

}  // namespace
}  // namespace tabra
