// Framing of the record classes: ids, lengths and bodies; long bodies continued; lengths patched
// after the body and records rewritten in place; failures of the stream and of the patch.
#include "export/excel/biff/BiffRecord.h"

#include <gtest/gtest.h>

#include "export/excel/BiffTestSupport.h"
#include "export/excel/officeart/OfficeArtRecord.h"
#include "model/common/TabraException.h"

namespace tabra {
namespace {

using Bytes = std::vector<uint8_t>;

// A fresh stream for each call, so the record starts at position 0. The position check also relies
// on bytes() putting the position back after reading.
Bytes written(BiffRecord& record)
{
    test::MemoryBiff out;
    record.write(out.stream);
    EXPECT_EQ(out.stream.position(), out.bytes().size());
    return out.bytes();
}

// An override changes the length field and not the body: the placeholder announces 8223, stored as
// 1F 20, with nothing behind it, and the overridden record announces 9 but writes 3 bytes. The
// OfficeArt records have an 8-byte header, a 32-bit word and a 32-bit length.
TEST(BiffRecordTest, EachClassFramesItsBodyWithTheOverrideOrItsSize)
{
    BiffEmptyRecord eof(0x000A);
    BiffEmptyRecord placeholder(0x00E9, 8223);
    BiffBytesRecord bytes(0x0085, {1, 2, 3});
    BiffBytesRecord overridden(0x0085, {1, 2, 3}, 9);
    BiffFixed14Record fixed(0x0200);
    fixed.body[13] = 0xEE;
    OfficeArtHeaderRecord container(0xF000000F, 0x7FFFFFFE);
    OfficeArtBytesRecord atom(0xF0080010, {7, 8});
    struct Case {
        BiffRecord* record;
        Bytes expected;
    } cases[] = {
        {&eof, {0x0A, 0, 0, 0}},
        {&placeholder, {0xE9, 0, 0x1F, 0x20}},
        {&bytes, {0x85, 0, 3, 0, 1, 2, 3}},
        {&overridden, {0x85, 0, 9, 0, 1, 2, 3}},
        {&fixed, {0, 2, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xEE}},
        {&container, {0x0F, 0, 0, 0xF0, 0xFE, 0xFF, 0xFF, 0x7F}},
        {&atom, {0x10, 0, 0x08, 0xF0, 2, 0, 0, 0, 7, 8}},
    };
    for (Case& c : cases) {
        EXPECT_EQ(written(*c.record), c.expected) << std::hex << c.record->id;
        EXPECT_EQ(c.record->start, 0u);
    }
    // bodyLength tells what was really written, so the override of 8223 does not show in it.
    EXPECT_EQ(placeholder.bodyLength, 0u);
    EXPECT_EQ(bytes.bodyLength, 3u);
}

// The type fills the upper 16 bits, the instance the next 12 and the version the lowest 4.
// Instance 0x6E0 moves up four bits to 0x6E00, which under type 0xF01E gives 0xF01E6E00.
TEST(BiffRecordTest, AHeaderWordJoinsTypeInstanceAndVersion)
{
    EXPECT_EQ(officeArtHeaderWord(0xF008, 1, 0), 0xF0080010u);
    EXPECT_EQ(officeArtHeaderWord(0xF01E, 0x6E0, 0), 0xF01E6E00u);
    EXPECT_EQ(officeArtHeaderWord(0xF000, 0, 15), 0xF000000Fu);
}

// The first record holds one byte more than its continuations, so 8224 bytes still fit in one
// record and 8225 leave 1 byte for a CONTINUE. An empty body still writes a header with length 0.
TEST(BiffRecordTest, ALongBodyContinuesAfter8224BytesIn8223BytePieces)
{
    struct Case {
        size_t size;
        std::vector<uint16_t> lengths;  // of the record and its CONTINUE records
    } cases[] = {
        {8224, {8224}},
        {8225, {8224, 1}},
        {8224 + 8223 + 5, {8224, 8223, 5}},
        {0, {0}},
    };
    for (const Case& c : cases) {
        BiffLongRecord record(0x020B);
        for (size_t i = 0; i < c.size; ++i) record.body.push_back(static_cast<uint8_t>(i * 7));
        const auto records = test::framedRecords(written(record));
        ASSERT_EQ(records.size(), c.lengths.size()) << c.size;
        Bytes joined;
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].id, i == 0 ? 0x020B : 0x003C);
            EXPECT_EQ(records[i].length, c.lengths[i]);
            joined.insert(joined.end(), records[i].body.begin(), records[i].body.end());
        }
        EXPECT_EQ(joined, record.body);
    }
}

// The record starts at 4, after the lead record, and the stream stands at 13 after the tail. The
// length is 13 - 4 - 4 = 5, without the header. It replaces the override in both calls, but
// bodyLength takes it over only when the flag is true.
TEST(BiffRecordTest, PatchingGivesTheLengthOfWhatFollowedTheHeader)
{
    test::MemoryBiff out;
    BiffEmptyRecord lead(0x0001);
    lead.write(out.stream);
    BiffBytesRecord obj(0x005D, {}, 8223);
    obj.write(out.stream);
    const uint8_t tail[] = {9, 9, 9, 9, 9};
    out.stream.write(tail, sizeof tail, true);
    obj.patchLength(out.stream, false);
    EXPECT_EQ(obj.lengthOverride, 5);
    EXPECT_EQ(obj.bodyLength, 0u);
    obj.patchLength(out.stream, true);
    EXPECT_EQ(obj.bodyLength, 5u);
    EXPECT_EQ(out.stream.position(), 4u + 4u + 5u);
    EXPECT_EQ(out.bytes(), (Bytes{1, 0, 0, 0, 0x5D, 0, 5, 0, 9, 9, 9, 9, 9}));
}

// The record first goes out with length 0 although it has a 2-byte body. The final length of 6
// also counts the 4 bytes written behind it, which must survive the rewrite, and the stream must
// come back to position 10 for later records to be appended.
TEST(BiffRecordTest, RewritingInPlaceWritesTheFinalLengthAndReturns)
{
    test::MemoryBiff out;
    BiffFixedRecord<2> head(0x00E5, 0);
    head.write(out.stream);
    const uint8_t after[] = {1, 2, 3, 4};
    out.stream.write(after, sizeof after, true);
    head.body = {0x34, 0x12};
    head.lengthOverride = 6;
    head.rewriteInPlace(out.stream);
    EXPECT_EQ(out.stream.position(), 10u);
    EXPECT_EQ(head.start, 0u);
    EXPECT_EQ(head.bodyLength, 6u);
    EXPECT_EQ(out.bytes(), (Bytes{0xE5, 0, 6, 0, 0x34, 0x12, 1, 2, 3, 4}));
}

// Two limits of the patch. At position 0 the stream stands before the end of the record's own
// header, so there is no content to measure. After 65531 filler bytes it stands at 65535, and the
// span counted from the record's start, header included, is refused.
TEST(BiffRecordTest, APatchWithNothingAfterTheRecordOrTooLongASpanIsRefused)
{
    test::MemoryBiff out;
    BiffEmptyRecord record(0x00FC);
    record.write(out.stream);
    out.stream.seekTo(0);
    try {
        record.patchLength(out.stream, true);
        FAIL() << "a patch at the record's own start";
    } catch (const TabraException& e) {
        EXPECT_EQ(e.code(), TabraException::kExportError);
        EXPECT_TRUE(e.detail().empty());
    }
    out.stream.seekTo(4);
    const Bytes filler(65531, 0);
    out.stream.write(filler.data(), filler.size(), true);
    EXPECT_THROW(record.patchLength(out.stream, true), TabraException);  // a span of 65535
}

// 65535 is the largest value the length field can hold; 65536 would wrap to 0. The limit applies
// to a real body and to an override alike. Position 0 after the throw shows that not even the
// header went out.
TEST(BiffRecordTest, ARecordLongerThanItsSixteenBitLengthIsRefusedBeforeAnyByte)
{
    BiffBytesRecord longest(0x0085, Bytes(65535, 1));
    const Bytes out = written(longest);
    ASSERT_EQ(out.size(), 4u + 65535u);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 4), (Bytes{0x85, 0, 0xFF, 0xFF}));
    BiffBytesRecord body(0x0085, Bytes(65536, 1));
    BiffEmptyRecord overridden(0x00EC, 65536);
    for (BiffRecord* record : {static_cast<BiffRecord*>(&body), static_cast<BiffRecord*>(&overridden)}) {
        test::MemoryBiff stream;
        EXPECT_THROW(record->write(stream.stream), TabraException) << std::hex << record->id;
        EXPECT_EQ(stream.stream.position(), 0u);
    }
}

// The unbuffered stream raises the failure during the write itself. The position moves on only
// with a successful write, so it stays 0. The reported line is part of the expectation, along with
// the source name.
TEST(BiffRecordTest, ARefusedWriteRaisesTheFileFailureAndKeepsThePosition)
{
    BiffStream stream(test::refusingStream());
    BiffBytesRecord record(0x0031, {1});
    try {
        record.write(stream);
        FAIL() << "the write went through";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.sourceFile(), u"BIFF");
        EXPECT_EQ(e.line(), 74);
        EXPECT_TRUE(e.url().empty());
    }
    EXPECT_EQ(stream.position(), 0u);
}

}  // namespace
}  // namespace tabra
