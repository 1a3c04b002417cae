/*
 * Checks how a group node is stored in a list stream and read back, in the current form, in
 * earlier forms and from the older byte layout. The fixture prepares one node, and each stream
 * test first writes through trip and then reads what was written. The reader chooses the form by
 * the version set in the document's records, so a test that needs an earlier form sets it before
 * reading. Reads that fail have to raise stream errors and leave the target node as it was.
 */
#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Stream.h"
#include "model/sheet/GroupNode.h"
#include "model/stream/StreamTestDocument.h"

namespace tabra {
namespace {

using test::FakeStreamDocument;
using test::StreamRoundTrip;

// The members depend on their order: trip and set are both made from document, and node, which
// holds a reference to set, is destroyed first.
class GroupNodeRecordTest : public ::testing::Test {
protected:
    GroupNodeRecordTest()
    {
        core::LocalWString name(u"ru", u"Итоги");
        name.setString(u"en", u"Totals");
        // Every number differs from the zero a new node has, so an item lost on the way shows up
        // in the comparison.
        node.init(name, 4, 17, 2, nullptr);
        node.columnSet = core::ComPtr<ColumnSet>(&set);
        // Must follow init, which clears the collapsed flag.
        node.collapsed = true;
        node.headerPlacement = 2;
    }

    FakeStreamDocument document;
    StreamRoundTrip trip{document};
    ColumnSet& set = document.addSet();
    GroupNode node;
};

TEST_F(GroupNodeRecordTest, RoundTripsWithAndWithoutTheColumnSet)
{
    for (const bool withColumnSet : {false, true}) {
        trip.write([&](IStreamContext& context) { GroupNode::writeListStream(context, node, withColumnSet); });
        GroupNode read;
        trip.read([&](IStreamContext& context) { GroupNode::readListStream(context, read, withColumnSet); });
        if (!withColumnSet) read.columnSet = node.columnSet;  // the caller resolves it
        EXPECT_TRUE(GroupNode::equals(read, node)) << "with column set " << withColumnSet;
        // Checked on its own because equals does not compare the collapsed flag.
        EXPECT_TRUE(read.collapsed);
    }
}

TEST_F(GroupNodeRecordTest, AnUnknownColumnSetGivesTheDefaultSet)
{
    trip.write([&](IStreamContext& context) { GroupNode::writeListStream(context, node, true); });
    // The record still carries the old identifier, which no longer belongs to a set of the
    // document. The reader then takes the default set instead of raising.
    set.newUuid();
    GroupNode read;
    trip.read([&](IStreamContext& context) { GroupNode::readListStream(context, read, true); });
    EXPECT_EQ(read.columnSet, document.defaultSet);
}

TEST_F(GroupNodeRecordTest, EarlierFormsByVersion)
{
    struct Case {
        FormatVersion version;
        bool plainName;
        bool droppedName;
        bool headerPlacement;
    };
    // The name is a plain string up to 1.0.22 and a localized string from 1.0.23. Only 1.0.21 has
    // a second name behind the collapsed flag, which is read and thrown away, and the header
    // placement appears with 8.1.1.
    const Case cases[] = {
        {{1, 0, 21}, true, true, false},
        {{1, 0, 22}, true, false, false},
        {{1, 0, 23}, false, false, false},
        {{8, 1, 0}, false, false, false},
        {{8, 1, 1}, false, false, true},
    };
    for (const Case& c : cases) {
        document.records.version = c.version;
        trip.write([&](IStreamContext& context) {
            core::ListOutStream& out = context.listOut();
            out.putBeginOfList();
            out.putLong(1);
            out.putLong(3);
            out.putInt(0);
            // A plain string has no language of its own; the reader files it under "ru", so both
            // ways of writing give the same expected name.
            if (c.plainName)
                out.putString(u"Шапка");
            else
                core::LocalWString(u"ru", u"Шапка").serialize(out);
            out.putBool(true);
            if (c.droppedName) core::LocalWString(u"en", u"dropped").serialize(out);
            if (c.headerPlacement) out.putInt(1);
            out.putEndOfList();
        });
        GroupNode read;
        // Shows whether the item was read: a form without it leaves the 2 in place, a form with it
        // gives 1.
        read.headerPlacement = 2;
        trip.read([&](IStreamContext& context) { GroupNode::readListStream(context, read, false); });
        EXPECT_EQ(read.name, core::LocalWString(u"ru", u"Шапка")) << c.version.revision;
        EXPECT_TRUE(read.collapsed);
        EXPECT_EQ(read.end, 3);
        EXPECT_EQ(read.headerPlacement, c.headerPlacement ? 1 : 2);
    }
}

TEST_F(GroupNodeRecordTest, ItemsOfNewerWritersAreSkipped)
{
    trip.write([&](IStreamContext& context) {
        core::ListOutStream& out = context.listOut();
        out.putBeginOfList();
        out.putLong(1);
        out.putLong(3);
        out.putInt(0);
        core::LocalWString().serialize(out);
        out.putBool(false);
        out.putInt(1);
        // Everything from here to the end of the record is unknown to the reader. The nested list
        // has to be skipped as a whole, or its end would be taken for the end of the record.
        out.putDouble(2.5);
        out.putBeginOfList();
        out.putString(u"later");
        out.putEndOfList();
        out.putEndOfList();
    });
    GroupNode read;
    trip.read([&](IStreamContext& context) { GroupNode::readListStream(context, read, false); });
    EXPECT_EQ(read.headerPlacement, 1);
}

TEST_F(GroupNodeRecordTest, TruncatedRecordsRaiseAndLeaveTheNode)
{
    trip.write([&](IStreamContext& context) { GroupNode::writeListStream(context, node, true); });
    GroupNode read;
    // A mark that must survive. A reader that filled the node while reading would leave 4 here
    // once a longer prefix had got past the first number.
    read.begin = 77;
    trip.expectEveryPrefixRaises([&](IStreamContext& context) { GroupNode::readListStream(context, read, true); });
    EXPECT_EQ(read.begin, 77);
    EXPECT_TRUE(read.name.empty());
}

TEST_F(GroupNodeRecordTest, CorruptedRecordsAreListStreamErrors)
{
    trip.write([&](IStreamContext& context) { GroupNode::writeListStream(context, node, true); });
    // The record was written once, before the version changes. Reading the same bytes as 1.0.21
    // also takes corrupted input through the branches for the plain and the dropped name.
    for (const FormatVersion version : {kCurrentFormatVersion, FormatVersion{1, 0, 21}}) {
        document.records.version = version;
        trip.expectCorruptionsRaiseOnlyListStreamErrors([](IStreamContext& context) {
            GroupNode read;
            GroupNode::readListStream(context, read, true);
        });
    }
}

TEST_F(GroupNodeRecordTest, LegacyFormReadsThreeNumbersAndANarrowName)
{
    // Three little-endian 32-bit numbers, 2, 9 and 1, are followed by one length byte, 3, and that
    // many narrow characters.
    const std::vector<uint8_t> bytes = {2, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0, 3, 'S', 'u', 'm'};
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream(bytes);
    GroupNode read;
    GroupNode::readLegacy(*stream, document, read);
    EXPECT_EQ(read.begin, 2);
    EXPECT_EQ(read.end, 9);
    EXPECT_EQ(read.level, 1);
    EXPECT_EQ(read.name, core::LocalWString(u"ru", u"Sum"));

    // Cuts the 16 bytes at each length from 0 to 15, so the data ends inside a number, before the
    // length byte and inside the name.
    for (size_t length = 0; length < bytes.size(); ++length) {
        core::ComPtr<core::IByteStream> cut =
            core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)));
        EXPECT_THROW(GroupNode::readLegacy(*cut, document, read), core::FileException) << length;
    }
}

}  // namespace
}  // namespace tabra
