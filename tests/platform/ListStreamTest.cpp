/*
 * Exercises the binary list stream, in which an item is a tag byte followed by its payload, if it
 * has one, and lists are bracketed by begin and end tags. Valid streams are written with
 * ListOutStream and read by ListInStream in the same order, largely from tables whose rows pair a
 * writing lambda with a reading one. Broken streams are cut, patched or spelled out byte by byte.
 * Their reads go through failureOf, which hands back the exception so that its byte offset or text
 * can be checked.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"

namespace {

using core::ListInStream;
using core::ListOutStream;
using core::ListStreamException;

constexpr GUID kSomeGuid = core::guid("{01234567-89AB-CDEF-0123-456789ABCDEF}");

// The exception a read raises; fails the test when it raises none or another kind.
template <class Read>
ListStreamException failureOf(Read read)
{
    try {
        read();
    } catch (const ListStreamException& e) {
        return e;
    }
    // This failure is non-fatal: the caller goes on with a default-constructed exception, and its
    // own check of offset or text still runs.
    ADD_FAILURE() << "no ListStreamException";
    return {};
}

// ---- round trips of every item type ----

struct RoundTrip {
    const char* name;
    // put and check form a pair: check must read the items in the order put wrote them and leave
    // nothing over, because the test then asks for the end of the data. check runs twice for one
    // put, so it must not depend on state from its first run.
    std::function<void(ListOutStream&)> put;
    std::function<void(ListInStream&)> check;
};

void expectSameBits(double expected, double actual)
{
    // Compared as bits because -0.0 == 0.0 holds, so a lost sign would pass an ordinary
    // comparison.
    EXPECT_EQ(std::bit_cast<uint64_t>(expected), std::bit_cast<uint64_t>(actual));
}

// Two characters lie beyond U+FFFF and take a surrogate pair each, so the string has 1 + 2 + 2 + 1
// = 6 UTF-16 units.
const std::u16string kNonBmp = u"a\U0001F600\U00010348z";

const RoundTrip kRoundTrips[] = {
    {"bools",
        [](ListOutStream& o) {
            o.putBool(true);
            o.putBool(false);
        },
        [](ListInStream& i) {
            EXPECT_TRUE(i.getBool());
            EXPECT_FALSE(i.getBool());
        }},
    {"int32 bounds",
        [](ListOutStream& o) {
            o.putInt(INT32_MIN);
            o.putInt(INT32_MAX);
            o.putInt(0);
            o.putInt(-1);
        },
        [](ListInStream& i) {
            EXPECT_EQ(i.getInt(), INT32_MIN);
            EXPECT_EQ(i.getInt(), INT32_MAX);
            EXPECT_EQ(i.getInt(), 0);
            EXPECT_EQ(i.getInt(), -1);
        }},
    {"long",
        [](ListOutStream& o) {
            o.putLong(INT32_MIN);
            o.putULong(UINT32_MAX);
        },
        [](ListInStream& i) {
            EXPECT_EQ(i.getLong(), INT32_MIN);
            EXPECT_EQ(i.getULong(), UINT32_MAX);
        }},
    {"unsigned bounds",
        [](ListOutStream& o) {
            o.putUInt(UINT32_MAX);
            o.putUShort(UINT16_MAX);
            o.putUInt64(UINT64_MAX);
        },
        [](ListInStream& i) {
            EXPECT_EQ(i.getUInt(), UINT32_MAX);
            EXPECT_EQ(i.getUShort(), UINT16_MAX);
            EXPECT_EQ(i.getUInt64(), UINT64_MAX);
        }},
    {"int64 bounds",
        [](ListOutStream& o) {
            o.putInt64(INT64_MIN);
            o.putInt64(INT64_MAX);
        },
        [](ListInStream& i) {
            EXPECT_EQ(i.getInt64(), INT64_MIN);
            EXPECT_EQ(i.getInt64(), INT64_MAX);
        }},
    {"doubles",
        [](ListOutStream& o) {
            o.putDouble(-0.0);
            o.putDouble(3.141592653589793);
            o.putDouble(std::numeric_limits<double>::denorm_min());
            o.putDouble(-std::numeric_limits<double>::infinity());
            o.putDouble(std::numeric_limits<double>::quiet_NaN());
        },
        [](ListInStream& i) {
            expectSameBits(-0.0, i.getDouble());
            expectSameBits(3.141592653589793, i.getDouble());
            expectSameBits(std::numeric_limits<double>::denorm_min(), i.getDouble());
            expectSameBits(-std::numeric_limits<double>::infinity(), i.getDouble());
            EXPECT_TRUE(std::isnan(i.getDouble()));
        }},
    {"GUIDs",
        [](ListOutStream& o) {
            o.putGUID(kSomeGuid);
            o.putGUID(core::kUUIDNull);
        },
        [](ListInStream& i) {
            EXPECT_EQ(i.getGUID(), kSomeGuid);
            EXPECT_EQ(i.getGUID(), core::kUUIDNull);
        }},
    {"strings",
        [](ListOutStream& o) {
            o.putString(u"");
            o.putString(kNonBmp);
            o.putString(u"Привет");
            // The explicit length is needed: built from the literal alone, the string would stop
            // at the embedded zero and hold just "a".
            o.putString(std::u16string(u"a\0b", 3));
            o.putString(std::u16string(1, char16_t(0xD800)));
        },
        [](ListInStream& i) {
            EXPECT_EQ(i.getString(), u"");
            EXPECT_EQ(i.getString(), kNonBmp);
            EXPECT_EQ(i.getString(), u"Привет");
            EXPECT_EQ(i.getString(), std::u16string(u"a\0b", 3)) << "embedded zero";
            EXPECT_EQ(i.getString(), std::u16string(1, char16_t(0xD800))) << "a lone surrogate is kept as it is";
        }},
    {"binary",
        [](ListOutStream& o) {
            o.putBinary(nullptr, 0);
            std::vector<uint8_t> all(256);
            for (size_t k = 0; k < all.size(); ++k) all[k] = static_cast<uint8_t>(k);
            o.putBinary(all.data(), all.size());
        },
        [](ListInStream& i) {
            EXPECT_TRUE(i.getBinary().empty());
            std::vector<uint8_t> all = i.getBinary();
            ASSERT_EQ(all.size(), 256u);
            for (size_t k = 0; k < all.size(); ++k) EXPECT_EQ(all[k], k);
        }},
    {"nested lists",
        [](ListOutStream& o) {
            o.putBeginOfList();
            o.putBeginOfList();
            o.putEndOfList();
            o.putInt(5);
            o.putBeginOfList();
            o.putString(u"in");
            o.putEndOfList();
            o.putEndOfList();
        },
        [](ListInStream& i) {
            i.getBeginOfList();
            i.getBeginOfList();
            // getComma looks ahead without consuming, so the end tag is still there for
            // getEndOfList. Calling it between items is optional, as the getInt after the inner
            // list shows.
            EXPECT_FALSE(i.getComma());
            i.getEndOfList();
            EXPECT_EQ(i.getInt(), 5);
            i.getBeginOfList();
            EXPECT_EQ(i.getString(), u"in");
            i.getEndOfList();
            EXPECT_FALSE(i.getComma());
            i.getEndOfList();
        }},
};

TEST(ListStream, EveryItemTypeRoundTrips)
{
    for (const RoundTrip& c : kRoundTrips) {
        SCOPED_TRACE(c.name);
        ListOutStream out;
        c.put(out);
        // Both ways of feeding the reader are tried: first by pointer and size over the writer's
        // data, then with the vector that take() returns. The first reader is finished before
        // take() is called on the writer.
        ListInStream viewing(out.data().data(), out.data().size());
        c.check(viewing);
        EXPECT_TRUE(viewing.atEnd());
        ListInStream owning(out.take());
        c.check(owning);
        EXPECT_TRUE(owning.atEnd());
    }
}

TEST(ListStream, EncodingIsCompact)
{
    ListOutStream out;
    out.putInt(0);
    out.putUInt64(127);
    out.putInt(-1);
    out.putBool(true);
    out.putGUID(kSomeGuid);
    // The three small integers need a tag and one payload byte each, the bool is its tag alone,
    // and the GUID has a tag and 16 bytes. The sum is 24, and the GUID tag sits at 2 + 2 + 2 + 1 =
    // 7.
    EXPECT_EQ(out.data().size(), 2u + 2u + 2u + 1u + 17u);
    EXPECT_EQ(out.data()[7], 0x08) << "a GUID tag";
    EXPECT_EQ(out.data()[8], 0x01) << "GUID bytes follow the text order";
    EXPECT_EQ(out.data()[9], 0x23);
}

// ---- width-agnostic integers ----

struct WidthCase {
    const char* name;
    std::function<void(ListOutStream&)> put;
    // Gives the value as text so that one column can hold the results of signed and unsigned reads
    // of different widths.
    std::function<std::string(ListInStream&)> get;
    const char* expected;  // null: the read raises
};

template <class T>
std::function<std::string(ListInStream&)> reading(T (ListInStream::*get)())
{
    // The member pointer picks the getter under test. The bool getter fits too, though its one
    // case ends in an exception before the conversion to text.
    return [get](ListInStream& in) { return std::to_string((in.*get)()); };
}

// Whether an integer read succeeds depends on the value, not on the width it was written with.
// Rows sit at the edges of the target range: INT32_MAX can be read as int, while 2147483648, one
// more, raises, and 65536 is one too many for ushort. Negative values raise for unsigned getters.
// Bools, doubles and strings are not converted to integers even when they look like one, such as
// 1.0 or "1".
const WidthCase kWidthCases[] = {
    {"u64 count read as int", [](ListOutStream& o) { o.putUInt64(5); }, reading(&ListInStream::getInt), "5"},
    {"u64 INT32_MAX read as int", [](ListOutStream& o) { o.putUInt64(INT32_MAX); }, reading(&ListInStream::getInt),
        "2147483647"},
    {"u64 beyond int", [](ListOutStream& o) { o.putUInt64(2147483648u); }, reading(&ListInStream::getInt), nullptr},
    {"int read as u64", [](ListOutStream& o) { o.putInt(7); }, reading(&ListInStream::getUInt64), "7"},
    {"negative int read as u64", [](ListOutStream& o) { o.putInt(-1); }, reading(&ListInStream::getUInt64), nullptr},
    {"negative int read as unsigned", [](ListOutStream& o) { o.putLong(-5); }, reading(&ListInStream::getULong),
        nullptr},
    {"INT32_MIN as i64 read as long", [](ListOutStream& o) { o.putInt64(INT32_MIN); }, reading(&ListInStream::getLong),
        "-2147483648"},
    {"below int32", [](ListOutStream& o) { o.putInt64(int64_t(INT32_MIN) - 1); }, reading(&ListInStream::getInt),
        nullptr},
    {"INT64_MIN as int", [](ListOutStream& o) { o.putInt64(INT64_MIN); }, reading(&ListInStream::getInt), nullptr},
    {"ushort read as i64", [](ListOutStream& o) { o.putUShort(65535); }, reading(&ListInStream::getInt64), "65535"},
    {"beyond ushort", [](ListOutStream& o) { o.putUInt(65536); }, reading(&ListInStream::getUShort), nullptr},
    {"UINT64_MAX as i64", [](ListOutStream& o) { o.putUInt64(UINT64_MAX); }, reading(&ListInStream::getInt64), nullptr},
    {"INT64_MAX as u64", [](ListOutStream& o) { o.putInt64(INT64_MAX); }, reading(&ListInStream::getUInt64),
        "9223372036854775807"},
    {"bool is not an integer", [](ListOutStream& o) { o.putBool(true); }, reading(&ListInStream::getInt), nullptr},
    {"integer is not a bool", [](ListOutStream& o) { o.putInt(1); }, reading(&ListInStream::getBool), nullptr},
    {"double is not an integer", [](ListOutStream& o) { o.putDouble(1.0); }, reading(&ListInStream::getInt), nullptr},
    {"string is not an integer", [](ListOutStream& o) { o.putString(u"1"); }, reading(&ListInStream::getUInt), nullptr},
};

TEST(ListStream, IntegersReadAcrossWidthsWhenTheyFit)
{
    for (const WidthCase& c : kWidthCases) {
        SCOPED_TRACE(c.name);
        ListOutStream out;
        c.put(out);
        ListInStream in(out.data().data(), out.data().size());
        if (c.expected) {
            EXPECT_EQ(c.get(in), c.expected);
            EXPECT_TRUE(in.atEnd());
        } else {
            // The item is the first one, hence offset 0: the error names the start of the item,
            // not the byte after its payload.
            EXPECT_EQ(failureOf([&] { c.get(in); }).offset(), 0u);
            in.skipItem();  // a misfit leaves the item in place
            EXPECT_TRUE(in.atEnd());
        }
    }
}

TEST(ListStream, MessagesSayWhatWasExpectedFoundAndWhere)
{
    ListOutStream out;
    out.putInt(1);
    out.putString(u"x");
    ListInStream in(out.take());
    in.getInt();
    ListStreamException e = failureOf([&] { in.getInt(); });
    // The integer 1 takes bytes 0 and 1, so the string's tag is at byte 2.
    EXPECT_EQ(e.offset(), 2u);
    EXPECT_EQ(e.descr(), u"list stream: expected a 32-bit integer, found a string at byte 2");
}

// ---- getComma, skipItem, skipListContent ----

TEST(ListStream, CommaAndSkipping)
{
    ListOutStream out;
    out.putBeginOfList();
    out.putInt(1);
    out.putBeginOfList();
    out.putInt(2);
    out.putBeginOfList();
    out.putString(u"deep");
    out.putEndOfList();
    out.putEndOfList();
    out.putString(u"x");
    out.putEndOfList();
    out.putInt(9);
    ListInStream in(out.take());

    in.getBeginOfList();
    EXPECT_TRUE(in.getComma());
    in.skipItem();  // 1
    EXPECT_TRUE(in.getComma());
    in.skipItem();  // the nested lists, as one item
    EXPECT_EQ(in.depth(), 1);
    EXPECT_EQ(in.getString(), u"x");
    EXPECT_FALSE(in.getComma());
    // The offset adds up from what comes before: 1 byte for the begin tag, 2 for the integer, 16
    // for the nested lists and 4 for u"x" make 23. The failed skip leaves the end tag in place, so
    // getEndOfList can still read it.
    EXPECT_EQ(
        failureOf([&] { in.skipItem(); }).descr(), u"list stream: expected an item, found end of list at byte 23");
    in.getEndOfList();
    EXPECT_TRUE(in.getComma()) << "outside any list while bytes are left";
    EXPECT_EQ(in.peekItem(), core::ListItem::Integer);
    EXPECT_EQ(in.getInt(), 9);
    EXPECT_FALSE(in.getComma());
    EXPECT_TRUE(in.atEnd());
}

TEST(ListStream, SkipListContentStopsBeforeTheEndOfList)
{
    ListOutStream out;
    out.putBeginOfList();
    out.putInt(1);
    out.putBinary("ab", 2);
    out.putBeginOfList();
    out.putEndOfList();
    out.putGUID(kSomeGuid);
    out.putEndOfList();
    out.putBool(false);
    ListInStream in(out.take());
    in.getBeginOfList();
    EXPECT_EQ(in.getInt(), 1);
    // Starts in the middle of the list: the binary, the empty list and the GUID are passed over,
    // and the end tag is left for getEndOfList.
    in.skipListContent();
    EXPECT_EQ(in.peekItem(), core::ListItem::EndOfList);
    in.getEndOfList();
    in.skipListContent();  // outside any list: to the end of the data
    EXPECT_TRUE(in.atEnd());
}

TEST(ListStream, CommaInsideAnOpenListAtTheEndOfTheDataRaises)
{
    ListOutStream out;
    out.putBeginOfList();
    ListInStream in(out.take());
    in.getBeginOfList();
    // With a list open, running out of data is an error rather than a false answer; otherwise a
    // caller looping on getComma would take a cut stream for a finished list. Offset 1 is just
    // past the begin tag.
    EXPECT_EQ(failureOf([&] { in.getComma(); }).offset(), 1u);
}

// ---- hostile and broken streams ----

// Writes a stream holding every item kind; readAll reads it back in full.
std::vector<uint8_t> richStream()
{
    ListOutStream out;
    out.putBeginOfList();
    out.putBool(true);
    // -300 does not fit one seven-bit varint group, so some truncation falls inside its payload.
    out.putInt(-300);
    out.putUInt64(UINT64_MAX);
    out.putDouble(2.5);
    out.putGUID(kSomeGuid);
    out.putString(kNonBmp);
    out.putBinary("xyz", 3);
    out.putBeginOfList();
    out.putUShort(7);
    out.putEndOfList();
    out.putEndOfList();
    return out.take();
}

void readAll(ListInStream& in)
{
    // Has to follow richStream item by item; a change in one needs the same change in the other.
    in.getBeginOfList();
    in.getBool();
    in.getInt();
    in.getUInt64();
    in.getDouble();
    in.getGUID();
    in.getString();
    in.getBinary();
    in.getBeginOfList();
    in.getUShort();
    in.getEndOfList();
    in.getEndOfList();
}

TEST(ListStream, EveryTruncationRaises)
{
    const std::vector<uint8_t> full = richStream();
    {
        ListInStream in(full.data(), full.size());
        readAll(in);
        EXPECT_TRUE(in.atEnd());
    }
    // length stops before the full size, so at least the outer end tag is missing and even a cut
    // between two items has to raise.
    for (size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        std::vector<uint8_t> prefix(full.begin(), full.begin() + static_cast<ptrdiff_t>(length));
        {
            ListInStream in(prefix.data(), prefix.size());
            EXPECT_LE(failureOf([&] { readAll(in); }).offset(), length);
        }
        ListInStream in(prefix.data(), prefix.size());
        EXPECT_LE(failureOf([&] { in.skipItem(); }).offset(), length) << "skipping the one list";
    }
}

TEST(ListStream, CorruptedTagsRaiseAtTheirOffset)
{
    ListOutStream out;
    std::vector<size_t> tagOffsets;
    auto tagged = [&](auto put) {
        tagOffsets.push_back(out.data().size());
        put();
    };
    tagged([&] { out.putInt(1); });
    tagged([&] { out.putString(u"ab"); });
    tagged([&] { out.putGUID(kSomeGuid); });
    tagged([&] { out.putBool(false); });
    const std::vector<uint8_t> good = out.take();
    const uint8_t badTags[] = {0x00, 0x0B, 0x7F, 0xFF};
    for (size_t offset : tagOffsets) {
        for (uint8_t bad : badTags) {
            std::vector<uint8_t> bytes = good;
            bytes[offset] = bad;
            ListInStream in(std::move(bytes));
            // The four reads mirror the four writes. Tags before the damaged one are intact, so
            // the reads up to it succeed and the error has to come from the damaged offset: 0, 2,
            // 8 or 25.
            ListStreamException e = failureOf([&] {
                in.getInt();
                in.getString();
                in.getGUID();
                in.getBool();
            });
            EXPECT_EQ(e.offset(), offset) << int(bad);
            EXPECT_NE(e.descr().find(u"unknown item tag"), std::u16string::npos);
        }
    }
}

struct BadBytes {
    const char* name;
    std::vector<uint8_t> bytes;
    std::function<void(ListInStream&)> read;
};

// A length has to be checked against the bytes left before it is used: 2^62 units of two bytes
// make 2^63 bytes, and adding 2^64-1 to a 64-bit position would wrap. A varint carries seven bits
// per byte, lowest first, so nine bytes hold 63 bits and the tenth can add just bit 63; a tenth
// byte of 0x02 would mean 2^64. The bytes 0x81 0x00 would be a second spelling of 1, for which the
// single byte 0x01 is enough.
const BadBytes kBadBytes[] = {
    {"string of 2^62 units", {0x09, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x40, 'a', 0},
        [](ListInStream& i) { i.getString(); }},
    {"string one unit longer than the data", {0x09, 0x02, 'a', 0, 'b'}, [](ListInStream& i) { i.getString(); }},
    {"binary of 2^64-1 bytes", {0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
        [](ListInStream& i) { i.getBinary(); }},
    {"skipping a huge binary", {0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
        [](ListInStream& i) { i.skipItem(); }},
    {"varint of 11 bytes", {0x05, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01},
        [](ListInStream& i) { i.getUInt64(); }},
    {"varint beyond 64 bits", {0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02},
        [](ListInStream& i) { i.getUInt64(); }},
    {"varint with a redundant zero byte", {0x05, 0x81, 0x00}, [](ListInStream& i) { i.getInt(); }},
    {"negative below 64 bits", {0x06, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01},
        [](ListInStream& i) { i.getInt64(); }},
    {"end of list outside any list", {0x02}, [](ListInStream& i) { i.getEndOfList(); }},
    {"unterminated list skipped", {0x01, 0x05, 0x01}, [](ListInStream& i) { i.skipItem(); }},
    {"empty data", {}, [](ListInStream& i) { i.peekItem(); }},
};

TEST(ListStream, MalformedBytesRaise)
{
    for (const BadBytes& c : kBadBytes) {
        SCOPED_TRACE(c.name);
        ListInStream in(c.bytes.data(), c.bytes.size());
        EXPECT_LE(failureOf([&] { c.read(in); }).offset(), c.bytes.size());
    }
}

TEST(ListStream, NestingIsBoundedForReadersAndWriters)
{
    // Each byte opens a list, so the first refused tag has an offset equal to the number of lists
    // already open, kMaxListDepth. Recursing 100000 levels deep could exhaust the stack.
    const std::vector<uint8_t> tooDeep(100000, 0x01);
    {
        ListInStream in(tooDeep.data(), tooDeep.size());
        EXPECT_EQ(failureOf([&] { in.skipItem(); }).offset(), uint64_t(core::kMaxListDepth))
            << "iterative, no recursion";
    }
    {
        ListInStream in(tooDeep.data(), tooDeep.size());
        for (int i = 0; i < core::kMaxListDepth; ++i) in.getBeginOfList();
        EXPECT_EQ(failureOf([&] { in.getBeginOfList(); }).offset(), uint64_t(core::kMaxListDepth));
    }
    ListOutStream out;
    for (int i = 0; i < core::kMaxListDepth; ++i) out.putBeginOfList();
    // The refused put must not write its tag, or the closing loop would leave one list open and
    // the read below would fail. The same goes for the surplus end tag, which would remain as an
    // unread byte.
    failureOf([&] { out.putBeginOfList(); });
    for (int i = 0; i < core::kMaxListDepth; ++i) out.putEndOfList();
    failureOf([&] { out.putEndOfList(); });
    ListInStream in(out.take());
    in.skipItem();
    EXPECT_TRUE(in.atEnd()) << "the deepest allowed nesting reads back";
}

}  // namespace
