/*
 * Exercises the column entries and the default format of SheetAreaFormats without a real document.
 * The fixture joins it to a format pool, a collection of column sets and a RecordingHost, which
 * notes the calls it receives. Formats are held as indexes into the pool, so a test adds a record,
 * stores its index in a column entry or as a default, and then checks both the record that is
 * returned and the properties copied out.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Exception.h"
#include "model/DocumentTestSupport.h"
#include "model/areaformat/SheetAreaFormats.h"
#include "model/format/CellFormatProperties.h"
#include "model/pool/RecordingFormatStoreHost.h"

namespace tabra {
namespace {

// A document that only keeps what the area formats tell it; the operations tested here never
// reach its main interface (cells, rows, the format pool's additions).
class RecordingHost : public AreaFormatHost {
public:
    virtual ~RecordingHost() = default;
    ITabraDocument& areaFormatDocument() override
    {
        // An operation that unexpectedly asks for the document ends in this exception, which
        // GoogleTest reports as a failure of the running test.
        throw std::logic_error("the document's interface is not needed here");
    }
    IDocumentText& areaFormatText() override { throw std::logic_error("the document's texts are not needed here"); }
    FormatAttributePools& areaFormatPools() override
    {
        throw std::logic_error("the document's pools are not needed here");
    }
    void markAreaFormatsChanged() override { ++changeMarks; }
    void invalidateViews() override { ++invalidations; }
    bool hasMergedAreas() override { return false; }
    int32_t getMaxColumnCount() override { return 0; }
    void coverRow(int32_t row) override { coveredRow = row; }
    // Only records the request and leaves the set as it is. The count is one more than the column
    // index: an entry for column 4 asks for 5 columns.
    void ensureColumnCount(ColumnSet& set, int32_t count) override
    {
        grownSet = &set;
        grownTo = count;
    }

    int changeMarks = 0;
    int invalidations = 0;
    // -1 stands for no call yet, since 0 is a valid row.
    int32_t coveredRow = -1;
    ColumnSet* grownSet = nullptr;
    int32_t grownTo = -1;
};

class SheetAreaFormatsTest : public testing::Test {
protected:
    // The order of these members matters, because they are constructed from top to bottom: store
    // takes storeHost, pool is a reference into store, and formats takes host, sets and store.
    // Destruction runs the other way, so formats goes before what it was given.
    RecordingHost host;
    SheetColumnSets sets;
    RecordingFormatStoreHost storeHost;
    DocumentFormatStore store{storeHost};
    FormatRecordPool& pool = store.formats();
    SheetAreaFormats formats{host, sets, store};
};

TEST_F(SheetAreaFormatsTest, AColumnEntryIsMadeOnceAndGrowsItsSet)
{
    const core::ComPtr<ColumnSet> set = ColumnSet::create();
    // The pointer leads to the stored entry itself. A new entry starts at 0, and a value written
    // through the pointer is what later lookups find.
    int64_t* made = formats.addColumnEntry(set.get(), 4);
    EXPECT_EQ(*made, 0);
    EXPECT_EQ(host.grownSet, set.get());
    EXPECT_EQ(host.grownTo, 5);
    *made = 7;
    // Reset so that a second request to grow would be noticed; finding the existing entry must not
    // make one.
    host.grownTo = -1;
    EXPECT_EQ(*formats.addColumnEntry(set.get(), 4), 7);
    EXPECT_EQ(host.grownTo, -1);
    int64_t* found = nullptr;
    EXPECT_TRUE(formats.findColumnEntry(set.get(), 4, found));
    EXPECT_EQ(found, made);
    // No set stands for the default set, which holds no such entry.
    EXPECT_FALSE(formats.findColumnEntry(nullptr, 4, found));
    EXPECT_THROW(formats.addColumnEntry(set.get(), -1), core::IllegalArgumentException);
}

TEST_F(SheetAreaFormatsTest, AColumnWithoutAnEntryHasItsSetsDefaultFormat)
{
    const int32_t narrow = pool.add(test::formatWith(kPropWidth, 300)).index;
    const int32_t wide = pool.add(test::formatWith(kPropWidth, 900)).index;
    const core::ComPtr<ColumnSet> set = ColumnSet::create();
    set->setDefaultFormat(static_cast<uint64_t>(narrow));
    *formats.addColumnEntry(set.get(), 2) = wide;

    CellFormat out;
    uint32_t width = 0;
    // columnFormat has two results: a reference to the pool's own record, compared here by
    // address, and the properties it puts into out.
    EXPECT_EQ(&formats.columnFormat(2, set.get(), out), &pool.get(static_cast<uint64_t>(wide)));
    EXPECT_TRUE(out.getProperty(kPropWidth, width));
    EXPECT_EQ(width, 900u);
    formats.columnFormat(3, set.get(), out);
    EXPECT_TRUE(out.getProperty(kPropWidth, width));
    EXPECT_EQ(width, 300u);
    const CellFormat* entry = nullptr;
    // Unlike columnFormat, this lookup doesn't fall back to the set's default: column 3 has a
    // width of 300 above, yet no entry of its own.
    EXPECT_FALSE(formats.findColumnFormat(set.get(), 3, entry));
    EXPECT_TRUE(formats.findColumnFormat(set.get(), 2, entry));
    EXPECT_EQ(entry, &pool.get(static_cast<uint64_t>(wide)));
}

TEST_F(SheetAreaFormatsTest, RemovingAColumnEntryMarksTheDocumentChangedEvenWhenThereIsNone)
{
    const core::ComPtr<ColumnSet> set = ColumnSet::create();
    formats.addColumnEntry(set.get(), 1);
    EXPECT_TRUE(formats.removeColumnEntry(set.get(), 1));
    EXPECT_FALSE(formats.removeColumnEntry(set.get(), 1));
    // Counted from the start of the test, so the added entry is covered by this total as well.
    EXPECT_EQ(host.changeMarks, 2);
    int64_t* found = nullptr;
    EXPECT_FALSE(formats.findColumnEntry(set.get(), 1, found));
}

TEST_F(SheetAreaFormatsTest, TheDefaultFormatIsThePoolsRecordAtTheDefaultIndex)
{
    EXPECT_EQ(&formats.defaultRecord(), &pool.get(0));
    const int32_t index = pool.add(test::formatWith(kPropWidth, 500)).index;
    // defaultIndex gives a reference that can be assigned to. Index 0 applies until then, as the
    // first check shows.
    formats.defaultIndex() = index;
    CellFormat out;
    EXPECT_EQ(&formats.defaultFormat(out), &pool.get(static_cast<uint64_t>(index)));
    uint32_t width = 0;
    EXPECT_TRUE(out.getProperty(kPropWidth, width));
    EXPECT_EQ(width, 500u);
}

}  // namespace
}  // namespace tabra
