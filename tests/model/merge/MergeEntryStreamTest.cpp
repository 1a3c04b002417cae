/*
 * Checks how single merge entries and the older list of them are written to and read from a list
 * stream. The fixture's round trip writes through a fake document's context and reads the bytes
 * back through the same document, whose column sets and format version steer the reader. Some
 * tests write the raw items by hand to imitate older, longer or damaged streams. Column sets
 * matter throughout: a whole-column entry names its set in the stream, while other entries get
 * theirs from the document by top row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "model/merge/MergeEntry.h"
#include "model/stream/StreamTestDocument.h"

namespace tabra {
namespace {

using test::FakeStreamDocument;
using test::StreamRoundTrip;

// Stands in for a missing bound: whole rows have it as left and right, whole columns as top and
// bottom.
constexpr int32_t kAll = MergeEntry::kAllLines;

class MergeEntryStreamTest : public testing::Test {
protected:
    MergeEntryStreamTest()
    {
        columnsSet = core::ComPtr<ColumnSet>(&document.addSet());
        rowSet = core::ComPtr<ColumnSet>(&document.addSet());
        // Row 4 alone has a set of its own; a lookup for another row ends at the default set, as
        // the entry with top 0 shows.
        document.rowSets[4] = rowSet;
    }

    // Writes the entries as the older list form: begin of list, the count, the entries, end.
    void writeList(const std::vector<MergeEntry>& entries)
    {
        trip.write([&](IStreamContext& context) {
            context.listOut().putBeginOfList();
            context.listOut().putUInt64(entries.size());
            for (const MergeEntry& entry : entries) writeMergeEntry(context, entry);
            context.listOut().putEndOfList();
        });
    }
    MergeList readList()
    {
        MergeList read;
        trip.read([&](IStreamContext& context) { readMergeEntryList(context, read); });
        return read;
    }

    FakeStreamDocument document;
    // Built from the document, so it must be declared after it: members are initialized in order
    // of declaration.
    StreamRoundTrip trip{document};
    core::ComPtr<ColumnSet> columnsSet;
    core::ComPtr<ColumnSet> rowSet;
};

TEST_F(MergeEntryStreamTest, RoundTripOfEveryShape)
{
    // The first two entries are written with no column set, so the sets checked after reading can
    // only come from the document's rows.
    const MergeEntry rectangle(core::Rect{1, 4, 3, 6}, MergeEntry::kHorizontalUnmerge, nullptr);
    const MergeEntry wholeRows(core::Rect{kAll, 0, kAll, 2}, MergeEntry::kMerge, nullptr);
    const MergeEntry wholeColumns(core::Rect{2, kAll, 5, kAll}, MergeEntry::kMerge, columnsSet);
    writeList({rectangle, wholeRows, wholeColumns});
    const MergeList read = readList();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].rect, rectangle.rect);
    EXPECT_EQ(read[0].kind, MergeEntry::kHorizontalUnmerge);
    // Entries with a top row count in that row's set; whole-column merges name theirs.
    EXPECT_EQ(read[0].columnSet, rowSet);
    EXPECT_EQ(read[1].rect, wholeRows.rect);
    EXPECT_EQ(read[1].columnSet, document.defaultSet);
    EXPECT_EQ(read[2].rect, wholeColumns.rect);
    EXPECT_EQ(read[2].columnSet, columnsSet);
}

TEST_F(MergeEntryStreamTest, OnlyAWholeColumnMergeCarriesItsColumnSet)
{
    for (const bool wholeColumns : {false, true}) {
        const MergeEntry entry(wholeColumns ? core::Rect{2, kAll, 5, kAll} : core::Rect{2, 1, 5, 1}, 0, columnsSet);
        trip.write([&](IStreamContext& context) { writeMergeEntry(context, entry); });
        core::ListInStream in(trip.bytes().data(), trip.bytes().size());
        in.getBeginOfList();
        // The four bounds come first, then the kind. Both shapes were given the same set, so the
        // GUID that follows depends on the shape alone.
        for (int i = 0; i < 4; ++i) in.getLong();
        EXPECT_EQ(in.getInt(), 0);
        if (wholeColumns) {
            EXPECT_EQ(in.getGUID(), columnsSet->getUuid());
        }
        EXPECT_FALSE(in.getComma());
        in.getEndOfList();
        EXPECT_TRUE(in.atEnd());
    }
}

TEST_F(MergeEntryStreamTest, AnUnknownColumnSetDropsTheEntryAndKeepsTheRest)
{
    // This set is never added to the document, so its GUID in the stream matches nothing there.
    const core::ComPtr<ColumnSet> gone = ColumnSet::create();
    writeList({MergeEntry(core::Rect{0, kAll, 1, kAll}, 0, gone), MergeEntry(core::Rect{3, 3, 4, 4}, 0, nullptr)});
    const MergeList read = readList();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].rect, (core::Rect{3, 3, 4, 4}));

    MergeEntry entry;
    trip.read([&](IStreamContext& context) {
        context.listIn().getBeginOfList();
        context.listIn().getUInt64();
        EXPECT_FALSE(readMergeEntry(context, entry));
        // The list's begin and count were taken by hand and only the first entry was read. The
        // second must be skipped before the end of the list can be read.
        context.listIn().skipListContent();
        context.listIn().getEndOfList();
    });
    EXPECT_EQ(entry.columnSet, document.defaultSet);
}

TEST_F(MergeEntryStreamTest, StreamsBefore8AreReadWithoutListFrames)
{
    document.records.version = {7, 9, 9};
    trip.write([&](IStreamContext& context) {
        core::ListOutStream& out = context.listOut();
        out.putBeginOfList();
        out.putUInt64(2);
        // The items of both entries run on with no begin or end around each. The reader must tell
        // from the top alone whether a GUID follows: 4 has none, kAll has one.
        for (const int32_t top : {4, kAll}) {
            out.putLong(1);
            out.putLong(top);
            out.putLong(2);
            out.putLong(top);
            out.putInt(0);
            if (top == kAll) out.putGUID(columnsSet->getUuid());
        }
        out.putEndOfList();
    });
    const MergeList read = readList();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].columnSet, rowSet);
    EXPECT_EQ(read[1].columnSet, columnsSet);
}

TEST_F(MergeEntryStreamTest, LaterItemsOfAnEntryAreSkipped)
{
    trip.write([&](IStreamContext& context) {
        core::ListOutStream& out = context.listOut();
        out.putBeginOfList();
        // The bounds become 0, 1, 2, 3. The top is 1, not kAll, so no GUID is expected and the
        // string is the first item beyond the known ones.
        for (int i = 0; i < 4; ++i) out.putLong(i);
        out.putInt(1);
        out.putString(u"a later item");
        out.putEndOfList();
    });
    MergeEntry entry;
    trip.read([&](IStreamContext& context) { EXPECT_TRUE(readMergeEntry(context, entry)); });
    EXPECT_EQ(entry.rect, (core::Rect{0, 1, 2, 3}));
    EXPECT_EQ(entry.kind, 1);
}

TEST_F(MergeEntryStreamTest, TruncatedAndCorruptedStreamsAreListStreamErrors)
{
    writeList({MergeEntry(core::Rect{1, 4, 3, 6}, 0, nullptr), MergeEntry(core::Rect{2, kAll, 5, kAll}, 0, columnsSet)});
    const auto reader = [](IStreamContext& context) {
        MergeList read;
        readMergeEntryList(context, read);
    };
    trip.expectEveryPrefixRaises(reader);
    // The bytes were written once, with a frame around each entry. Under version 7 the same bytes
    // are read by the layout without frames, which gives the reader further malformed input.
    for (const FormatVersion version : {kCurrentFormatVersion, FormatVersion{7, 0, 0}}) {
        document.records.version = version;
        trip.expectCorruptionsRaiseOnlyListStreamErrors(reader);
    }
}

TEST_F(MergeEntryStreamTest, AHostileCountEndsAtTheStreamsEnd)
{
    trip.write([&](IStreamContext& context) {
        context.listOut().putBeginOfList();
        context.listOut().putUInt64(UINT64_MAX);
        writeMergeEntry(context, MergeEntry(core::Rect{1, 1, 2, 2}, 0, nullptr));
        context.listOut().putEndOfList();
    });
    // Only one entry follows the huge count. The reader has to fail on the missing second entry;
    // reserving memory by the count would raise a different exception.
    EXPECT_THROW(readList(), core::ListStreamException);
}

}  // namespace
}  // namespace tabra
