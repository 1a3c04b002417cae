// The SST record: reference and string counts, strings continued in CONTINUE records only between
// whole characters, each continued piece starting with the flag byte.
#include "export/excel/biff/BiffSstRecordWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "export/excel/BiffTestSupport.h"

namespace tabra {
namespace {

// Reads the strings back as a reader of the format does: count, flag, characters, and at the end
// of a record a flag byte before the string's further characters.
struct ReadSst {
    uint32_t total = 0;
    uint32_t unique = 0;
    std::vector<std::u16string> strings;
    std::vector<uint16_t> lengths;  // of the SST record and its CONTINUE records
    // Cleared at the first mismatch. Some mismatches let the reading go on and others end it, so
    // the other fields then hold whatever was read up to that point.
    bool wellFormed = true;
};

// Walks the string table with a cursor of two parts, the record number and the byte offset in its
// body. Character data and string heads cross a record boundary by different rules, so the two
// crossings are handled apart below.
ReadSst readSst(const std::vector<uint8_t>& bytes)
{
    ReadSst read;
    const auto records = test::framedRecords(bytes);
    // The two 32-bit counts fill the first 8 body bytes, so a shorter body can't be read at all.
    if (records.empty() || records[0].id != 0x00FC || records[0].body.size() < 8) return {0, 0, {}, {}, false};
    for (size_t i = 0; i < records.size(); ++i) {
        read.lengths.push_back(records[i].length);
        if (i > 0 && records[i].id != 0x003C) read.wellFormed = false;
    }
    read.total = loadU32(records[0].body.data());
    read.unique = loadU32(records[0].body.data() + 4);
    size_t record = 0;
    size_t at = 8;
    auto atEnd = [&] { return at >= records[record].body.size(); };
    // After a false return the record number is one past the end and atEnd() must not be called
    // again; both callers return at once.
    auto next = [&] {
        ++record;
        at = 0;
        return record < records.size();
    };
    for (uint32_t s = 0; s < read.unique; ++s) {
        // A string that begins in a new record has no flag byte before its head, so reading goes
        // on at offset 0.
        if (atEnd() && !next()) return read.wellFormed = false, read;
        // The 3-byte head, a 16-bit character count and the flag, has to lie whole in one record.
        if (at + 3 > records[record].body.size()) return read.wellFormed = false, read;
        const uint16_t count = loadU16(records[record].body.data() + at);
        if (records[record].body[at + 2] != 1) read.wellFormed = false;
        at += 3;
        std::u16string text;
        while (text.size() < count) {
            if (atEnd()) {
                // Inside a string the next record must open with the flag byte 1, two bytes per
                // character; the text goes on at offset 1.
                if (!next() || records[record].body.empty() || records[record].body[0] != 1) {
                    return read.wellFormed = false, read;
                }
                at = 1;
                // Back to the end check first, since a record may hold nothing after its flag
                // byte.
                continue;
            }
            if (at + 2 > records[record].body.size()) return read.wellFormed = false, read;  // a cut character
            text += static_cast<char16_t>(loadU16(records[record].body.data() + at));
            at += 2;
        }
        read.strings.push_back(std::move(text));
    }
    // Nothing may be left over: the last string has to end at the last byte of the last record.
    if (record + 1 != records.size() || !atEnd()) read.wellFormed = false;
    return read;
}

// Neighbouring characters differ, so a character lost or doubled at a cut changes the text. The
// tests pass another first character for each string, which keeps the strings of a case distinct.
std::u16string textOf(size_t length, char16_t first)
{
    std::u16string text;
    for (size_t i = 0; i < length; ++i) text += static_cast<char16_t>(first + i % 50);
    return text;
}

TEST(BiffSstRecordWriterTest, EveryReferenceCountsAndEachStringIsKeptOnce)
{
    BiffSstRecordWriter sst;
    EXPECT_EQ(sst.addString(u"a"), 0);
    EXPECT_EQ(sst.addString(u"b"), 1);
    EXPECT_EQ(sst.addString(u"a"), 0);
    test::MemoryBiff out;
    sst.write(out.stream);
    // The length 18 is 8 bytes of counts plus two strings of 3 + 2 bytes; the total is 3 for three
    // addString calls, the unique count 2.
    EXPECT_EQ(out.bytes(), (std::vector<uint8_t>{0xFC, 0, 18, 0, 3, 0, 0, 0, 2, 0, 0, 0,  //
                                                 1, 0, 1, 'a', 0, 1, 0, 1, 'b', 0}));
}

TEST(BiffSstRecordWriterTest, StringsContinueOnlyBetweenWholeCharactersAfterARepeatedFlag)
{
    // The SST record has 8215 bytes of room after its head; a string takes 2n + 3.
    struct Case {
        const char* what;
        std::vector<size_t> lengths;
        // Traced for {1, 4200}: the first string takes 5 of 8215 bytes and the second head 3,
        // which leaves 8207. That holds 4103 characters in 8206 bytes, so the SST body is 8 + 5 +
        // 3 + 8206 = 8222 and one byte stays unused. The CONTINUE record has the flag and the
        // other 194 bytes.
        std::vector<uint16_t> recordLengths;
    } cases[] = {
        {"a string exactly as long as the room", {4106}, {8223}},
        {"4 bytes of room left for a new string", {4104, 2}, {8219, 7}},
        {"5 bytes of room start a new string", {4103, 2}, {8222, 3}},
        {"an empty string needs 5 bytes to start", {4104, 0}, {8219, 3}},
        {"an empty string in 5 bytes", {4103, 0}, {8220}},
        {"an odd room cuts before the last whole character", {1, 4200}, {8222, 1 + 8400 - 8206}},
        {"a long string over several records", {20000}, {8223, 8223, 8223, 8223, 1 + 7122}},
        {"a string after a continued one", {5000, 10}, {8223, 1 + 2 * 894 + 23}},
    };
    for (const Case& c : cases) {
        BiffSstRecordWriter sst;
        std::vector<std::u16string> texts;
        for (size_t i = 0; i < c.lengths.size(); ++i) {
            texts.push_back(textOf(c.lengths[i], static_cast<char16_t>(u'A' + i)));
            sst.addString(texts.back());
        }
        test::MemoryBiff out;
        sst.write(out.stream);
        const ReadSst read = readSst(out.bytes());
        EXPECT_TRUE(read.wellFormed) << c.what;
        EXPECT_EQ(read.lengths, c.recordLengths) << c.what;
        EXPECT_EQ(read.strings, texts) << c.what;
        EXPECT_EQ(read.total, c.lengths.size());
        EXPECT_EQ(read.unique, c.lengths.size());
    }
}

}  // namespace
}  // namespace tabra
