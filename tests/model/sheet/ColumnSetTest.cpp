/*
 * Follows a column set from its creation through its ordered entries of column and format to its
 * stored form. The plain tests work on sets built on the spot, while the stream fixture fills one
 * set, saves it through a fake document and loads the bytes into another. In the list, formats
 * appear as stream ids given out at first use, so a loaded set has its real format indexes only
 * after remapFormats. Streams of version 1.0.20 hold whole formats instead; loading puts these
 * into the document's pool and needs no remapping.
 */
#include "model/sheet/ColumnSet.h"

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Process.h"
#include "model/format/CellFormat.h"
#include "model/stream/StreamTestDocument.h"

namespace tabra {
namespace {

using test::FakeStreamDocument;
using test::StreamRoundTrip;

std::vector<std::pair<int32_t, uint64_t>> entriesOf(const ColumnSet& set)
{
    // The entries are copied in the order the set yields them, so comparing the result with a list
    // checks the column order as well as the contents.
    return {set.columns().begin(), set.columns().end()};
}

TEST(ColumnSetTest, NewSetIsEmptyWithAFreshIdentifier)
{
    core::ComPtr<ColumnSet> a = ColumnSet::create();
    core::ComPtr<ColumnSet> b = ColumnSet::create();
    EXPECT_EQ(a->getColumnCount(), 0);
    EXPECT_EQ(a->getDefaultFormat(), 0u);
    EXPECT_EQ(a->size(), 0u);
    EXPECT_FALSE(a->getMark());
    EXPECT_NE(a->getUuid(), core::kUUIDNull);
    EXPECT_NE(a->getUuid(), b->getUuid());
}

TEST(ColumnSetTest, ClassRecordCreatesPlainAndAggregatedSets)
{
    core::ZOKA_Process process;
    // The record has to be registered first, because createObject and createAggregated find the
    // creator by the class id.
    process.registerClass({.clsid = ColumnSet::kClassId, .creator = ColumnSet::creator});
    core::ComPtr<IColumnSet> plain = process.createObject<IColumnSet>(ColumnSet::kClassId);
    ASSERT_TRUE(plain);
    EXPECT_NE(plain->getUuid(), core::kUUIDNull);
    // The marker interface answers the same object.
    core::ComPtr<IUnknown> marker;
    ASSERT_EQ(plain->QueryInterface(ColumnSet::kMarkerIid, marker.putVoid()), S_OK);
    // Pointers to different interfaces of one object may differ in value. COM guarantees identity
    // only for IUnknown, so both sides are queried for it before the comparison.
    EXPECT_EQ(core::query<IUnknown>(marker).get(), core::query<IUnknown>(plain).get());
    EXPECT_EQ(ColumnSet::from(marker.get()).get(), ColumnSet::from(plain.get()).get());

    core::ComPtr<IUnknown> inner;
    // The plain set merely lends itself as the outer object. The pointer returned is the inner
    // object's own IUnknown, so the query below reaches the new set and not the outer one, which
    // the differing identifiers confirm.
    ASSERT_TRUE(process.createAggregated(ColumnSet::kClassId, plain.get(), inner.put()));
    core::ComPtr<IColumnSet> aggregated = core::query<IColumnSet>(inner);
    ASSERT_TRUE(aggregated);
    EXPECT_NE(aggregated->getUuid(), plain->getUuid());
}

TEST(ColumnSetTest, CountOperationsAnswerWhetherTheCountChanged)
{
    struct Case {
        const char* what;
        bool ensure;
        int32_t n;
        bool changed;
        int32_t count;
    };
    // Each case starts from five columns. Setting takes the number as it is, so 2 lowers the
    // count; ensuring only raises it, so 3 leaves 5 in place and answers false.
    const Case cases[] = {
        {"set to the same count", false, 5, false, 5},
        {"set to another count", false, 2, true, 2},
        {"ensure a smaller count", true, 3, false, 5},
        {"ensure the same count", true, 5, false, 5},
        {"ensure a larger count", true, 7, true, 7},
    };
    for (const Case& c : cases) {
        core::ComPtr<ColumnSet> set = ColumnSet::create();
        set->setColumnCount(5);
        const bool changed = c.ensure ? set->ensureColumnCount(c.n) : set->setColumnCount(c.n);
        EXPECT_EQ(changed, c.changed) << c.what;
        EXPECT_EQ(set->getColumnCount(), c.count) << c.what;
    }
}

TEST(ColumnSetTest, EntriesAreOrderedAndKeepTheirFirstFormat)
{
    core::ComPtr<ColumnSet> set = ColumnSet::create();
    EXPECT_TRUE(set->insert(3, 30).second);
    EXPECT_TRUE(set->insert(1, 10).second);
    // Column 3 is already there, so the call hands back the existing entry and drops the 99.
    auto [existing, added] = set->insert(3, 99);
    EXPECT_FALSE(added);
    EXPECT_EQ(existing->second, 30u);
    // A lookup through formatOf is not a mere read: for a missing column it adds an entry with
    // format 0 and returns a reference to it, which the next line assigns through. Use find to ask
    // without adding.
    EXPECT_EQ(set->formatOf(9), 0u);  // created
    set->formatOf(9) = 90;
    EXPECT_EQ(entriesOf(*set), (std::vector<std::pair<int32_t, uint64_t>>{{1, 10}, {3, 30}, {9, 90}}));

    // With columns 1, 3 and 9, the lower bound is the first column not less than the argument, so
    // 2 and 3 both give 3. The upper bound is the first one greater, so 3 gives 9 and 9 gives the
    // end.
    EXPECT_EQ(set->find(2), set->end());
    EXPECT_EQ(set->lowerBound(2)->first, 3);
    EXPECT_EQ(set->lowerBound(3)->first, 3);
    EXPECT_EQ(set->upperBound(3)->first, 9);
    EXPECT_EQ(set->upperBound(9), set->end());

    set->eraseAt(set->find(3));
    EXPECT_EQ(set->size(), 2u);
    set->setColumnCount(4);
    set->setDefaultFormat(6);
    // Clearing removes the entries only; the column count and the default format outlive it.
    set->clear();
    EXPECT_EQ(set->size(), 0u);
    EXPECT_EQ(set->getColumnCount(), 4);
    EXPECT_EQ(set->getDefaultFormat(), 6u);
}

TEST(ColumnSetTest, RemapLeavesFormatsBeyondTheTable)
{
    core::ComPtr<ColumnSet> set = ColumnSet::create();
    set->setDefaultFormat(2);
    set->insert(0, 1);
    set->insert(1, 3);
    set->insert(2, 7);
    // The old format is the position in the table and the value there is the new one: 1 becomes 11
    // and the default 2 becomes 12. Formats 3 and 7 lie past the three elements and stay
    // unchanged.
    set->remapFormats({0, 11, 12});
    EXPECT_EQ(set->getDefaultFormat(), 12u);
    EXPECT_EQ(entriesOf(*set), (std::vector<std::pair<int32_t, uint64_t>>{{0, 11}, {1, 3}, {2, 7}}));
}

class ColumnSetStreamTest : public ::testing::Test {
protected:
    ColumnSetStreamTest()
    {
        // The set exists by now, since member initialisers run before this body. Column 3 goes in
        // before column 1, and format 5 is used twice, so that sorting and the reuse of a stream
        // id both become visible. The mark is set to show that loading does not bring it back.
        set->setColumnCount(12);
        set->setDefaultFormat(5);
        set->insert(3, 5);
        set->insert(1, 7);
        set->setMark(true);
    }

    FakeStreamDocument document;
    StreamRoundTrip trip{document};
    core::ComPtr<ColumnSet> set = ColumnSet::create();
};

TEST_F(ColumnSetStreamTest, SaveWritesEntriesInColumnOrderWithStreamIds)
{
    trip.write([&](IStreamContext& context) { set->save(context); });
    // The bytes are read item by item and not through load, so a mistake made alike in save and
    // load cannot cancel out.
    core::ListInStream in(trip.bytes().data(), trip.bytes().size());
    in.getBeginOfList();
    EXPECT_EQ(in.getLong(), 12);
    EXPECT_EQ(in.getUInt64(), 1u);  // format 5, first used
    EXPECT_EQ(in.getGUID(), set->getUuid());
    // The number of entries, which tells the reader how many pairs of column and format follow.
    EXPECT_EQ(in.getUInt64(), 2u);
    EXPECT_EQ(in.getLong(), 1);
    EXPECT_EQ(in.getUInt64(), 2u);  // format 7
    EXPECT_EQ(in.getLong(), 3);
    EXPECT_EQ(in.getUInt64(), 1u);  // format 5 again
    in.getEndOfList();
    EXPECT_TRUE(in.atEnd());
}

TEST_F(ColumnSetStreamTest, RoundTripGivesTheSameSetAfterRemapping)
{
    trip.write([&](IStreamContext& context) { set->save(context); });
    // The table from stream ids back to format indexes, as a dictionary reader would build it.
    std::vector<uint64_t> table(trip.writer().objectIdTable().size());
    // Turns the writer's map round: element 1 becomes 5 and element 2 becomes 7. The ids serve as
    // positions, so each must be smaller than the number of elements in the map.
    for (const auto& [format, id] : trip.writer().objectIdTable()) table[id] = format;

    // The same bytes are read under both versions, since the version is taken from the document
    // and not from the list. Both use stream ids, unlike 1.0.20.
    for (const FormatVersion version : {FormatVersion{1, 0, 21}, kCurrentFormatVersion}) {
        document.records.version = version;
        core::ComPtr<ColumnSet> read = ColumnSet::create();
        // A leftover entry that load has to remove; if it only added to the set, column 40 would
        // remain in the comparison.
        read->insert(40, 4);
        trip.read([&](IStreamContext& context) { read->load(context); });
        // Up to this call the entries hold stream ids: 2 for column 1 and 1 for column 3.
        read->remapFormats(table);
        EXPECT_EQ(read->getColumnCount(), 12);
        EXPECT_EQ(read->getDefaultFormat(), 5u);
        EXPECT_EQ(read->getUuid(), set->getUuid());
        EXPECT_EQ(entriesOf(*read), entriesOf(*set));
        EXPECT_FALSE(read->getMark());  // not persisted
    }
}

TEST_F(ColumnSetStreamTest, ItemsOfNewerWritersAreSkipped)
{
    trip.write([&](IStreamContext& context) {
        core::ListOutStream& out = context.listOut();
        out.putBeginOfList();
        out.putLong(2);
        out.putUInt64(0);
        out.putGUID(set->getUuid());
        out.putUInt64(1);
        // Column 4 lies beyond the stored count of 2 and is still kept: the count does not limit
        // the entries.
        out.putLong(4);
        out.putUInt64(3);
        out.putString(u"newer");
        // A nested list must be skipped as a whole. A reader looking just for the next end mark
        // would take the inner one for the end of the set.
        out.putBeginOfList();
        out.putEndOfList();
        out.putEndOfList();
    });
    core::ComPtr<ColumnSet> read = ColumnSet::create();
    trip.read([&](IStreamContext& context) { read->load(context); });
    EXPECT_EQ(entriesOf(*read), (std::vector<std::pair<int32_t, uint64_t>>{{4, 3}}));
}

TEST_F(ColumnSetStreamTest, EarlierStreamsCarryWholeFormatsThatArePooled)
{
    document.records.version = {1, 0, 20};
    // Whole cell formats in the form of that version: the mask, then the present values.
    auto putFormat = [](core::ListOutStream& out, int property, int32_t value) {
        // The mask has one bit per property, so a single bit announces that exactly one value
        // follows.
        out.putUInt64(uint64_t{1} << property);
        out.putInt(value);
    };
    trip.write([&](IStreamContext& context) {
        core::ListOutStream& out = context.listOut();
        out.putBeginOfList();
        out.putLong(3);
        putFormat(out, kPropLeftBorder, 2);
        out.putGUID(set->getUuid());
        // In this form the number of entries is an int, where the later one has an unsigned 64-bit
        // number.
        out.putInt(2);
        out.putLong(0);
        putFormat(out, kPropTopBorder, 3);
        out.putLong(2);
        // The same format as the default one. It must be found in the pool again and not added a
        // second time, so column 2 gets index 1.
        putFormat(out, kPropLeftBorder, 2);
        out.putEndOfList();
    });
    core::ComPtr<ColumnSet> read = ColumnSet::create();
    trip.read([&](IStreamContext& context) { read->load(context); });
    CellFormat left;
    left.setProperty(kPropLeftBorder, 2);
    CellFormat top;
    top.setProperty(kPropTopBorder, 3);
    // Index 0 is taken beforehand, so the default format gets 1 and the top border 2, in the order
    // of reading. The assertion stops the test before the lines below could index past the end.
    ASSERT_EQ(document.records.formats.size(), 3u);
    EXPECT_EQ(document.records.formats[1], left);
    EXPECT_EQ(document.records.formats[2], top);
    EXPECT_EQ(read->getColumnCount(), 3);
    EXPECT_EQ(read->getDefaultFormat(), 1u);
    EXPECT_EQ(entriesOf(*read), (std::vector<std::pair<int32_t, uint64_t>>{{0, 2}, {2, 1}}));
}

TEST_F(ColumnSetStreamTest, TruncatedOrMistypedStreamsRaise)
{
    trip.write([&](IStreamContext& context) { set->save(context); });
    // Each attempt loads into a new set, so nothing left by one cut stream can affect the next.
    trip.expectEveryPrefixRaises([](IStreamContext& context) { ColumnSet::create()->load(context); });

    // A string where the column count belongs.
    core::ListOutStream bad;
    bad.putBeginOfList();
    // The text looks like a number but must not be converted: the type of the item decides, not
    // its contents.
    bad.putString(u"12");
    bad.putEndOfList();
    EXPECT_THROW(trip.read(bad.data(), [](IStreamContext& context) { ColumnSet::create()->load(context); }, false),
                 core::ListStreamException);
}

}  // namespace
}  // namespace tabra
