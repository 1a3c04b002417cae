/*
 * Checks the named areas of a sheet against a document that only records what it is told. The
 * fixture builds the named areas from that recording host and a real collection of column sets, so
 * a test can add, find, rebind or remove names and then read from the host which row was covered,
 * which set was grown and which names were reported. The default column set and any set assigned
 * to a row count as used, and this decides which column areas survive a rebind.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/range/SheetNamedAreas.h"

namespace tabra {
namespace {

// A document that only keeps what the named areas tell it; the operations tested here never
// reach its main interface.
class RecordingHost : public NamedAreaHost {
public:
    virtual ~RecordingHost() = default;
    ITabraDocument& namedAreaDocument() override { throw std::logic_error("the document's interface is not needed here"); }
    void markNamedAreasChanged() override { ++changeMarks; }
    void recordNamedAreaChange(int32_t kind, const std::u16string& name, const NamedAreaRef&) override
    {
        // The area itself is not kept; the kind and the name are enough to compare records.
        records.push_back({kind, name});
    }
    void coverRow(int32_t row) override { coveredRow = row; }
    void ensureColumnCount(ColumnSet& set, int32_t count) override
    {
        grownSet = &set;
        grownTo = count;
    }

    struct Record {
        int32_t kind;
        std::u16string name;
        bool operator==(const Record&) const = default;
    };
    int changeMarks = 0;
    std::vector<Record> records;
    // Starts at -1 so that a call for row 0 can be told from no call.
    int32_t coveredRow = -1;
    ColumnSet* grownSet = nullptr;
    int32_t grownTo = -1;
};

// An area refers to its column set through the set's IUnknown, so the typed pointer is converted
// here.
AreaOwner ownerOf(const core::ComPtr<ColumnSet>& set) { return core::query<IUnknown>(set.get()); }

class SheetNamedAreasTest : public testing::Test {
protected:
    RecordingHost host;
    SheetColumnSets sets;
    SheetNamedAreas named{host, sets};
};

TEST_F(SheetNamedAreasTest, AddedAreasGrowTheSheetToHoldThem)
{
    EXPECT_TRUE(named.add(u"Rows", NamedAreaRef(AreaRef(3, 9, ownerOf(sets.defaultSet()))), 0, nullptr));
    // Rows 3 to 9 need the sheet to reach row 9, passed on as an index.
    EXPECT_EQ(host.coveredRow, 9);
    EXPECT_TRUE(named.add(u"Columns", NamedAreaRef(AreaRef::makeColumns(2, 6, ownerOf(sets.defaultSet()))), 0, nullptr));
    EXPECT_EQ(host.grownSet, sets.defaultSet().get());
    // Columns are asked for as a count: the last index is 6, so 7 columns are needed.
    EXPECT_EQ(host.grownTo, 7);
    NamedAreaRef found;
    ASSERT_TRUE(named.find(u"Rows", found));
    EXPECT_EQ(found.area.normalizedRect().bottom, 9);
}

TEST_F(SheetNamedAreasTest, ColumnsOfASetNoRowUsesGoWhenRowsChangeTheirSets)
{
    const core::ComPtr<ColumnSet> unused = ColumnSet::create();
    const core::ComPtr<ColumnSet> used = ColumnSet::create();
    // Row 4 lies inside the rows 0 to 10 rebound below, which keeps this set in use.
    sets.assign(4, used);
    named.add(u"Gone", NamedAreaRef(AreaRef::makeColumns(0, 1, ownerOf(unused))), 0, nullptr);
    named.add(u"Kept", NamedAreaRef(AreaRef::makeColumns(0, 1, ownerOf(used))), 0, nullptr);
    named.add(u"Default", NamedAreaRef(AreaRef::makeColumns(0, 1, ownerOf(sets.defaultSet()))), 0, nullptr);

    named.rebindToRows(AreaRef(0, 10, ownerOf(sets.defaultSet())));

    NamedAreaRef found;
    EXPECT_FALSE(named.find(u"Gone", found));
    EXPECT_TRUE(named.find(u"Kept", found));
    EXPECT_TRUE(named.find(u"Default", found));
    // Only the dropped name is reported; the two that stay leave no record.
    EXPECT_EQ(host.records, (std::vector<RecordingHost::Record>{{NamedAreaChangeRecorder::kNoLongerDesignates, u"Gone"}}));
}

TEST_F(SheetNamedAreasTest, RemovingAnUnknownNameChangesNothing)
{
    named.add(u"Kept", NamedAreaRef(AreaRef(0, 0, ownerOf(sets.defaultSet()))), 0, nullptr);
    EXPECT_FALSE(named.remove(u"Other"));
    EXPECT_TRUE(named.remove(u"Kept"));
    EXPECT_TRUE(named.items().empty());
}

}  // namespace
}  // namespace tabra
