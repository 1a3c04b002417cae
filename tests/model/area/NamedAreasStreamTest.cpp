/*
 * Writes a collection of named areas to the list stream and to the older binary form, then checks
 * what comes back or which bytes were produced. A fixture fills the collection with rows, a cell,
 * columns, a drawing and an embedded table, and shares one fake document between writer and
 * reader. Tests change that document between the two steps, for instance its column sets or format
 * version, to steer how the same bytes are read. Since a read takes what the last write left in
 * the round-trip helper, the write has to come first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Stream.h"
#include "model/area/NamedAreas.h"
#include "model/stream/StreamTestDocument.h"

namespace tabra {
namespace {

using test::FakeStreamDocument;
using test::StreamRoundTrip;

// Holds the document, the stream helper and the source entries that the tests write and later
// compare with.
class NamedAreasStreamTest : public ::testing::Test {
protected:
    NamedAreasStreamTest()
    {
        // The areas are owned by a set registered in the document, so that a reader can find the
        // same owner again.
        owner = core::query<IUnknown>(&document.addSet());
        areas.set(u"Шапка", NamedAreaRef(AreaRef(0, 2, owner)), NamePolicy::Replace, nullptr);
        areas.set(u"Cell", NamedAreaRef(AreaRef::makeRect(4, 1, 4, 1, owner)), NamePolicy::Replace, nullptr);
        areas.set(u"Columns", NamedAreaRef(AreaRef::makeColumns(3, 5, owner)), NamePolicy::Replace, nullptr);
        // A drawing is designated by its id alone, so the area stays at its default.
        NamedAreaRef drawing;
        drawing.kind = NamedAreaRef::kDrawing;
        drawing.id = 42;
        areas.set(u"Picture", drawing, NamePolicy::Replace, nullptr);
        areas.set(u"Table", table(7), NamePolicy::Replace, nullptr);
        // The writer leaves out a table the document does not list as saveable, so without this
        // line the Table entry would be missing from the round trip.
        document.saveableTables.insert(7);
    }

    // Makes an embedded table record: an area record whose flag marks it as a table and whose id
    // carries the table's number.
    NamedAreaRef table(uint64_t number) const
    {
        NamedAreaRef ref(AreaRef::makeRect(10, 0, 12, 3, owner));
        ref.flag = NamedAreaRef::kEmbeddedTableArea;
        ref.id = number;
        return ref;
    }

    // Compares by name what was read with the fixture's own entries; the size check comes first,
    // so an extra entry fails too.
    void expectSameEntries(const NamedAreas& read, const std::vector<std::u16string>& names)
    {
        ASSERT_EQ(read.size(), names.size());
        for (const std::u16string& name : names) {
            auto found = read.find(name);
            ASSERT_NE(found, read.end()) << "missing entry";
            const NamedAreaRef& expected = areas.find(name)->second;
            EXPECT_TRUE(NamedAreaRef::equals(found->second, expected));
            // The equals function ignores ids and find ignores case, so the id and the exact
            // spelling of the name need checks of their own.
            EXPECT_EQ(found->second.id, expected.id);
            EXPECT_EQ(found->first, areas.find(name)->first);
        }
        // Reading must also fill the index from records to names, one entry for each name.
        EXPECT_EQ(read.index().size(), read.size());
    }

    FakeStreamDocument document;
    // Members are initialised in the order they are declared, so the document has to stand before
    // the helper built on it.
    StreamRoundTrip trip{document};
    core::ComPtr<IUnknown> owner;
    NamedAreas areas;
};

TEST_F(NamedAreasStreamTest, RoundTripKeepsEveryWrittenEntry)
{
    trip.write([&](IStreamContext& context) { NamedAreas::writeListStream(context, areas); });
    NamedAreas read;
    // An entry present before the read must be gone afterwards; the size check in
    // expectSameEntries would catch it.
    read.set(u"Stale", NamedAreaRef(AreaRef(9, 9, nullptr)), NamePolicy::Replace, nullptr);
    trip.read([&](IStreamContext& context) { NamedAreas::readListStream(context, read); });
    // The table's number travels as its stream id, which is 1 for the first table.
    areas.find(u"Table")->second.id = 1;
    expectSameEntries(read, {u"Шапка", u"Cell", u"Columns", u"Picture", u"Table"});
    EXPECT_EQ(read.find(u"шапка")->second.area.getOwner(), owner);
}

// Two entries are skipped without an error: one with a flag of 2, and one for table 8, which is
// not among the saveable tables. The fixture's five entries still arrive.
TEST_F(NamedAreasStreamTest, EntriesThatCannotTravelAreLeftOut)
{
    NamedAreaRef odd(AreaRef(1, 1, owner));
    odd.flag = 2;
    areas.set(u"Odd", odd, NamePolicy::Replace, nullptr);
    areas.set(u"Unsaved", table(8), NamePolicy::Replace, nullptr);
    trip.write([&](IStreamContext& context) { NamedAreas::writeListStream(context, areas); });
    NamedAreas read;
    trip.read([&](IStreamContext& context) { NamedAreas::readListStream(context, read); });
    EXPECT_EQ(read.size(), 5u);
    EXPECT_EQ(read.find(u"Odd"), read.end());
    EXPECT_EQ(read.find(u"Unsaved"), read.end());
}

TEST_F(NamedAreasStreamTest, AnUnknownColumnSetGivesTheDefaultSet)
{
    trip.write([&](IStreamContext& context) { NamedAreas::writeListStream(context, areas); });
    // The sets are removed after writing, so the owner named in the stream can no longer be found
    // and the reader falls back to the default set.
    document.sets.clear();
    NamedAreas read;
    trip.read([&](IStreamContext& context) { NamedAreas::readListStream(context, read); });
    EXPECT_EQ(read.find(u"Cell")->second.area.getOwner(), core::query<IUnknown>(document.defaultSet.get()));
}

TEST_F(NamedAreasStreamTest, RecordsBeforeVersion1_0_32HaveNoFlag)
{
    // The version is set before the record is built by hand, and the reader then expects the
    // shorter layout: a count, a name, and a nested list with the kind and the area but no flag.
    // The flag of the record read is then the ordinary one.
    document.records.version = {1, 0, 31};
    trip.write([&](IStreamContext& context) {
        core::ListOutStream& out = context.listOut();
        out.putBeginOfList();
        out.putUInt(1);
        out.putString(u"Old");
        out.putBeginOfList();
        out.putInt(1);
        AreaRef(2, 3, nullptr).writeListItem(out, core::kUUIDNull);
        out.putEndOfList();
        out.putEndOfList();
    });
    NamedAreas read;
    trip.read([&](IStreamContext& context) { NamedAreas::readListStream(context, read); });
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.find(u"old")->second.flag, NamedAreaRef::kOrdinaryArea);
    EXPECT_EQ(read.find(u"old")->second.area.top(), 2);
}

TEST_F(NamedAreasStreamTest, AnUnknownKindIsAReadError)
{
    trip.write([&](IStreamContext& context) {
        core::ListOutStream& out = context.listOut();
        out.putBeginOfList();
        // The kind is the first value of a record and decides how the rest is read, so an unknown
        // one has to stop the read.
        out.putInt(3);
        out.putUInt64(1);
        out.putUInt(0);
        out.putEndOfList();
    });
    NamedAreaRef ref;
    EXPECT_THROW(trip.read([&](IStreamContext& context) { NamedAreaRef::readListStream(context, ref); }),
                 core::ListStreamException);
}

TEST_F(NamedAreasStreamTest, TruncatedStreamsRaise)
{
    trip.write([&](IStreamContext& context) { NamedAreas::writeListStream(context, areas); });
    // The callback makes a new collection for every run, so no attempt sees entries left by an
    // earlier one.
    trip.expectEveryPrefixRaises([](IStreamContext& context) {
        NamedAreas read;
        NamedAreas::readListStream(context, read);
    });
}

TEST_F(NamedAreasStreamTest, CorruptedStreamsAreListStreamErrors)
{
    trip.write([&](IStreamContext& context) { NamedAreas::writeListStream(context, areas); });
    // The bytes are written once, before the loop, and read under both versions, so the reader's
    // path without a flag meets corrupted input as well.
    for (const FormatVersion version : {kCurrentFormatVersion, FormatVersion{1, 0, 31}}) {
        document.records.version = version;
        trip.expectCorruptionsRaiseOnlyListStreamErrors([](IStreamContext& context) {
            NamedAreas read;
            NamedAreas::readListStream(context, read);
        });
    }
}

// Checks the legacy form byte by byte. Tables are left out even when saveable, and template mode
// also drops the entries made of whole rows or whole columns, which leaves the cell and the
// drawing.
TEST_F(NamedAreasStreamTest, LegacyFormLeavesOutTablesAndInTemplateModeWholeLines)
{
    struct Case {
        bool templateMode;
        std::vector<std::u16string> names;
    };
    const Case cases[] = {
        {false, {u"Cell", u"Columns", u"Picture", u"Шапка"}},
        {true, {u"Cell", u"Picture"}},
    };
    for (const Case& c : cases) {
        document.templateMode = c.templateMode;
        core::ComPtr<core::IByteStream> out = core::create_memory_stream();
        NamedAreas::writeLegacy(*out, document, areas);
        // Writing leaves the position at the end, so the stream goes back to its start before it
        // is read.
        out->seek(0, core::SeekOrigin::Begin);
        const std::vector<uint8_t> bytes = core::read_all(*out, 1 << 16);
        size_t at = 0;
        // Reads a little-endian 32-bit number and moves on. The checked access throws at the end
        // of the data, so output that is too short fails the test.
        auto u32 = [&] {
            uint32_t v = uint32_t(bytes.at(at)) | uint32_t(bytes.at(at + 1)) << 8 | uint32_t(bytes.at(at + 2)) << 16 |
                         uint32_t(bytes.at(at + 3)) << 24;
            at += 4;
            return v;
        };
        ASSERT_EQ(u32(), c.names.size());
        for (const std::u16string& name : c.names) {
            const NamedAreaRef& ref = areas.find(name)->second;
            // An entry is a length byte, the narrow name, and seven 32-bit values: kind, id, area
            // kind, left, top, right, bottom. The id keeps its low 32 bits. A drawing has no area,
            // so it writes 3 as its area kind and four zero bounds.
            const size_t length = bytes.at(at++);
            at += length;  // the narrow name
            EXPECT_EQ(u32(), ref.kind);
            EXPECT_EQ(u32(), static_cast<uint32_t>(ref.id));
            const bool drawing = ref.kind == NamedAreaRef::kDrawing;
            EXPECT_EQ(u32(), drawing ? 3u : static_cast<uint32_t>(ref.area.kind()));
            EXPECT_EQ(static_cast<int32_t>(u32()), drawing ? 0 : ref.area.left());
            EXPECT_EQ(static_cast<int32_t>(u32()), drawing ? 0 : ref.area.top());
            EXPECT_EQ(static_cast<int32_t>(u32()), drawing ? 0 : ref.area.right());
            EXPECT_EQ(static_cast<int32_t>(u32()), drawing ? 0 : ref.area.bottom());
        }
        // Nothing may follow the last entry.
        EXPECT_EQ(at, bytes.size());
    }
}

}  // namespace
}  // namespace tabra
