/*
 * Checks the three area lists of a document's merges: rectangles, whole rows and whole columns.
 * The fixture writes them one after the other from one store and reads them in the same order into
 * another, while a second writer puts chosen records into a single list, bypassing the store. The
 * tests compare stores after a round trip and look at what reading does beyond copying: it joins
 * records, drops entries of unknown column sets, skips leftovers and makes cached extents stale.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ListStream.h"
#include "model/merge/MergedAreaLists.h"
#include "model/stream/StreamTestDocument.h"

namespace tabra {
namespace {

using test::FakeStreamDocument;
using test::StreamRoundTrip;

constexpr int32_t kAll = MergeEntry::kAllLines;

class MergedAreaListsTest : public testing::Test {
protected:
    MergedAreaListsTest()
    {
        columnsSet = core::ComPtr<ColumnSet>(&document.addSet());
        rowSet = core::ComPtr<ColumnSet>(&document.addSet());
        // Rectangles with top 4 read back with this set, those in other rows with the default set.
        // A test that compares entries must store them with the set of their row.
        document.rowSets[4] = rowSet;
    }

    void writeAll(const MergedAreas& merges)
    {
        // The lists stand back to back in one stream, so readAll has to take them in exactly this
        // order.
        trip.write([&](IStreamContext& context) {
            writeAreaList(context, merges);
            writeAreaSet(context, merges, MergedLineStore::Rows);
            writeAreaSet(context, merges, MergedLineStore::Columns);
        });
    }
    void readAll(MergedAreas& merges)
    {
        trip.read([&](IStreamContext& context) {
            readAreaList(context, merges);
            readAreaSet(context, merges, MergedLineStore::Rows);
            readAreaSet(context, merges, MergedLineStore::Columns);
        });
    }
    // Writes one list of the records as they are.
    void writeRecords(const std::vector<MergeEntry>& records)
    {
        // Going past MergedAreas lets a test write records that share a corner, or name a set the
        // document does not have, exactly as given.
        trip.write([&](IStreamContext& context) {
            context.listOut().putBeginOfList();
            context.listOut().putUInt64(records.size());
            for (const MergeEntry& record : records) writeMergeEntry(context, record);
            context.listOut().putEndOfList();
        });
    }

    FakeStreamDocument document;
    StreamRoundTrip trip{document};
    core::ComPtr<ColumnSet> columnsSet;
    core::ComPtr<ColumnSet> rowSet;
};

TEST_F(MergedAreaListsTest, WrittenStoresReadBackEqual)
{
    MergedAreas written;
    written.add(MergeEntry(core::Rect{1, 4, 3, 6}, MergeEntry::kMerge, rowSet));
    written.add(MergeEntry(core::Rect{5, 4, 6, 4}, MergeEntry::kHorizontalUnmerge, rowSet));
    written.add(MergeEntry(core::Rect{0, 0, 2, 1}, MergeEntry::kMerge, document.defaultSet));
    written.add(MergeEntry(core::Rect{kAll, 7, kAll, 9}, MergeEntry::kMerge, document.defaultSet));
    written.add(MergeEntry(core::Rect{2, kAll, 5, kAll}, MergeEntry::kMerge, columnsSet));
    written.add(MergeEntry(core::Rect{8, kAll, 8, kAll}, MergeEntry::kVerticalUnmerge, document.defaultSet));
    writeAll(written);

    MergedAreas read;
    readAll(read);
    // copyAll flattens both stores in the same fixed order, so the entries can be compared index
    // by index.
    MergeList expected, actual;
    written.copyAll(expected);
    read.copyAll(actual);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(MergeEntry::isSame(actual[i], expected[i])) << "entry " << i;
    // The outer container is keyed by top row, so this counts rows and not entries: three
    // rectangles lie in rows 0 and 4.
    EXPECT_EQ(read.rectangles().size(), 2u);
    EXPECT_EQ(read.rowMerges().size(), 1u);
    EXPECT_EQ(read.columnMerges().size(), 2u);
    // Column merges are keyed by their left column; 2 comes before 8.
    EXPECT_EQ(read.columnMerges().begin()->first, 2);
}

TEST_F(MergedAreaListsTest, TheListCountsTheEntriesOfEveryRow)
{
    MergedAreas written;
    written.add(MergeEntry(core::Rect{0, 0, 1, 1}, 0, document.defaultSet));
    written.add(MergeEntry(core::Rect{3, 0, 4, 0}, 0, document.defaultSet));
    written.add(MergeEntry(core::Rect{0, 5, 1, 5}, 0, document.defaultSet));
    trip.write([&](IStreamContext& context) { writeAreaList(context, written); });
    core::ListInStream in(trip.bytes().data(), trip.bytes().size());
    in.getBeginOfList();
    // Two entries in row 0 and one in row 5 give 3. Counting the row nodes would give 2, and a
    // reader going by the count would miss an entry.
    EXPECT_EQ(in.getUInt64(), 3u);
}

TEST_F(MergedAreaListsTest, RecordsOfOneCornerKindAndSetBecomeOneWiderEntry)
{
    // The first two records share the corner (1, 4), the kind and the set, so they join: right is
    // the larger of 3 and 2, bottom the larger of 5 and 8. Unlike this, MergedAreas::add keeps
    // repeated entries apart.
    writeRecords({MergeEntry(core::Rect{1, 4, 3, 5}, 0, rowSet), MergeEntry(core::Rect{1, 4, 2, 8}, 0, rowSet),
                  MergeEntry(core::Rect{1, 4, 1, 4}, MergeEntry::kHorizontalUnmerge, rowSet)});
    MergedAreas read;
    trip.read([&](IStreamContext& context) { readAreaList(context, read); });
    ASSERT_EQ(read.rectangles().count(4), 1u);
    const auto& row = read.rectangles().at(4);
    ASSERT_EQ(row.size(), 2u);
    // The larger right of the first and the larger bottom of the second; another kind stays apart.
    EXPECT_EQ(row.begin()->second.rect, (core::Rect{1, 4, 3, 8}));
    EXPECT_EQ(std::next(row.begin())->second.kind, MergeEntry::kHorizontalUnmerge);
}

TEST_F(MergedAreaListsTest, ACountOfZeroReadsNoEntriesWhateverFollows)
{
    trip.write([&](IStreamContext& context) {
        // Two lists in a row show that the first reader also moves past the stray entry to its
        // list's end; otherwise the second would start in the wrong place.
        for (int list = 0; list < 2; ++list) {
            context.listOut().putBeginOfList();
            context.listOut().putUInt64(0);
            writeMergeEntry(context, MergeEntry(core::Rect{0, 0, 1, 1}, 0, nullptr));
            context.listOut().putEndOfList();
        }
    });
    MergedAreas read;
    trip.read([&](IStreamContext& context) {
        readAreaList(context, read);
        readAreaSet(context, read, MergedLineStore::Rows);
    });
    EXPECT_TRUE(read.empty());
}

TEST_F(MergedAreaListsTest, AWholeColumnMergeOfAnUnknownColumnSetIsDropped)
{
    // The set exists but was not added to the document, so the reader cannot resolve its GUID. The
    // entry after it must still be read.
    const core::ComPtr<ColumnSet> gone = ColumnSet::create();
    writeRecords({MergeEntry(core::Rect{0, kAll, 1, kAll}, 0, gone), MergeEntry(core::Rect{3, kAll, 4, kAll}, 0, columnsSet)});
    MergedAreas read;
    trip.read([&](IStreamContext& context) { readAreaSet(context, read, MergedLineStore::Columns); });
    ASSERT_EQ(read.columnMerges().size(), 1u);
    EXPECT_EQ(read.columnMerges().begin()->first, 3);
    EXPECT_EQ(read.columnMerges().begin()->second.columnSet, columnsSet);
}

// Readers fill the stores directly: the extents cached before must not stay as bounds.
TEST_F(MergedAreaListsTest, ReadingMakesTheCachedExtentsStale)
{
    MergedAreas written;
    written.add(MergeEntry(core::Rect{0, 0, 9, 9}, 0, document.defaultSet));
    written.add(MergeEntry(core::Rect{kAll, 20, kAll, 29}, 0, document.defaultSet));
    written.add(MergeEntry(core::Rect{3, kAll, 8, kAll}, 0, document.defaultSet));
    writeAll(written);

    MergedAreas read;
    read.clear();  // every extent valid, at 0
    readAll(read);
    // These checks come before the calls to extents(), which recompute stale values and store them
    // in the cache.
    EXPECT_EQ(read.cachedExtents().rectangleHeight, MergedAreas::kStale);
    EXPECT_EQ(read.cachedExtents().rowMergeHeight, MergedAreas::kStale);
    EXPECT_EQ(read.cachedExtents().columnMergeWidth, MergedAreas::kStale);
    // An extent is the last index minus the first, not a count: rows 0..9 give 9 and columns 3..8
    // give 5.
    EXPECT_EQ(read.extents().rectangleHeight, 9);
    EXPECT_EQ(read.extents().rowMergeHeight, 9);
    EXPECT_EQ(read.extents().columnMergeWidth, 5);
    core::Rect found;
    // The merge starts at row 20, so the lookup from row 25 has to reach back 5 rows. With the old
    // extent of 0 it would miss it.
    EXPECT_TRUE(read.findRowMerge(25, found));
}

TEST_F(MergedAreaListsTest, ATruncatedStreamRaisesAListStreamError)
{
    MergedAreas written;
    written.add(MergeEntry(core::Rect{1, 4, 3, 6}, 0, rowSet));
    written.add(MergeEntry(core::Rect{kAll, 7, kAll, 9}, 0, document.defaultSet));
    writeAll(written);
    trip.expectEveryPrefixRaises([&](IStreamContext& context) {
        // The lambda runs for many prefixes, so each run gets a fresh store and nothing read from
        // a shorter prefix is carried over.
        MergedAreas read;
        readAreaList(context, read);
        readAreaSet(context, read, MergedLineStore::Rows);
        readAreaSet(context, read, MergedLineStore::Columns);
    });
}

}  // namespace
}  // namespace tabra
