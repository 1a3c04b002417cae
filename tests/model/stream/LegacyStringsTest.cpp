/*
 * Pins down the byte layout of the legacy string and count encodings, comparing written bytes with
 * literal ones and reading literal bytes back. Narrow strings and counts are tested in both
 * directions; wide strings are only read, from bytes that wideForm() puts together. Small helpers
 * wrap a memory stream around one call, so a test deals in byte vectors and strings. Malformed
 * input has to end in a FileException.
 */
#include "model/stream/LegacyStrings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Exception.h"

namespace tabra {
namespace {

using Bytes = std::vector<uint8_t>;

const core::Converter& cyrillic()
{
    // One converter shared by the tests. This code page has one byte per character, so for text
    // without line feeds the length in bytes equals the number of characters.
    static const core::Converter converter("windows-1251");
    return converter;
}

Bytes streamBytes(core::IByteStream& stream)
{
    // Writing leaves the position at the end, so without the rewind nothing would be read.
    // Afterwards the position is at the end again.
    stream.seek(0, core::SeekOrigin::Begin);
    return core::read_all(stream, uint64_t{1} << 30);
}

Bytes narrowForm(const std::u16string& text)
{
    auto stream = core::create_memory_stream();
    writeNarrowString(*stream, text, cyrillic());
    return streamBytes(*stream);
}

std::u16string readNarrow(Bytes bytes)
{
    auto stream = core::create_memory_stream(std::move(bytes));
    std::u16string out;
    readNarrowString(*stream, out, cyrillic());
    return out;
}

Bytes concat(Bytes prefix, size_t fillCount, uint8_t fill = 'x')
{
    prefix.insert(prefix.end(), fillCount, fill);
    return prefix;
}

struct PrefixCase {
    size_t length;
    Bytes prefix;
};

class NarrowPrefixTest : public testing::TestWithParam<PrefixCase> {};

TEST_P(NarrowPrefixTest, WritesThePrefixOfTheLengthAndReadsBack)
{
    const PrefixCase& c = GetParam();
    const std::u16string text(c.length, u'x');
    const Bytes written = narrowForm(text);
    // Must stop the test on failure: the next line forms an iterator at the prefix size, which
    // would lie outside a shorter result.
    ASSERT_EQ(written.size(), c.prefix.size() + c.length);
    EXPECT_EQ(Bytes(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(c.prefix.size())), c.prefix);
    EXPECT_EQ(readNarrow(written), text);
}

// Lengths up to 254 take one byte. From 255 on, 0xFF is followed by a u16, low byte first, and
// from 65534 on by 0xFFFF and a u32: 70000 is 0x00011170, hence 70 11 01 00.
INSTANTIATE_TEST_SUITE_P(Lengths, NarrowPrefixTest,
                         testing::Values(PrefixCase{0, {0}}, PrefixCase{254, {254}},
                                         PrefixCase{255, {0xFF, 0xFF, 0x00}},
                                         // 65534 as a u16 would be the second-length mark: it takes the long form.
                                         PrefixCase{65533, {0xFF, 0xFD, 0xFF}},
                                         PrefixCase{65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
                                         PrefixCase{65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
                                         PrefixCase{70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}}));

TEST(LegacyStringsTest, LineFeedsGoOutAfterACarriageReturnAndComeBackAlone)
{
    // The prefix counts the bytes after the carriage return is added: three characters give length
    // 4.
    EXPECT_EQ(narrowForm(u"a\nb"), (Bytes{4, 'a', '\r', '\n', 'b'}));
    EXPECT_EQ(readNarrow({4, 'a', '\r', '\n', 'b'}), u"a\nb");
    // Every CR byte is dropped on reading, also one that stood in the text.
    EXPECT_EQ(narrowForm(u"a\r\nb"), (Bytes{5, 'a', '\r', '\r', '\n', 'b'}));
    EXPECT_EQ(readNarrow({5, 'a', '\r', '\r', '\n', 'b'}), u"a\nb");
}

TEST(LegacyStringsTest, TextGoesThroughTheConvertersCodePage)
{
    EXPECT_EQ(narrowForm(u"Дом"), (Bytes{3, 0xC4, 0xEE, 0xEC}));
    EXPECT_EQ(readNarrow({3, 0xC4, 0xEE, 0xEC}), u"Дом");
}

TEST(LegacyStringsTest, ReadsTheSecondLengthFieldForms)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::u16string expected;
    };
    // These forms are spelled out by hand because the writer does not use the 0xFFFE mark. After
    // 0xFF and that mark comes another u16: 2 is a length, 0xFFFE means empty, and 0xFFFF
    // announces a u32. In the last case 0x80000000 is negative as a signed number and reads as
    // empty.
    const Case cases[] = {
        {"second u16 length", {0xFF, 0xFE, 0xFF, 0x02, 0x00, 'o', 'k'}, u"ok"},
        {"second field marks empty", {0xFF, 0xFE, 0xFF, 0xFE, 0xFF}, u""},
        {"second field then u32", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00, 'o', 'k'}, u"ok"},
        {"negative u32 length", {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80}, u""},
    };
    for (const Case& c : cases) EXPECT_EQ(readNarrow(c.bytes), c.expected) << c.name;
}

TEST(LegacyStringsTest, AStringCutShortRaisesTheWrongFormatErrorAndLeavesTheOutputAlone)
{
    const Bytes cutShort[] = {
        {},                          // no prefix
        {0xFF, 0x10},                // half a u16 length
        {5, 'a', 'b'},               // text cut short
        concat({0xFF, 0xFF, 0x00}, 200),  // 255 announced, 200 given
    };
    for (const Bytes& bytes : cutShort) {
        auto stream = core::create_memory_stream(bytes);
        // The old content must survive the exception, so the reader may not touch the output
        // before the text is complete.
        std::u16string out = u"kept";
        try {
            readNarrowString(*stream, out, cyrillic());
            ADD_FAILURE() << "no error for " << bytes.size() << " bytes";
        } catch (const core::FileException& e) {
            EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
            EXPECT_EQ(e.sourceFile(), u"StaticFunctions");
            EXPECT_FALSE(e.text().empty());
        }
        EXPECT_EQ(out, u"kept");
    }
}

TEST(LegacyStringsTest, AHostileLengthIsRefusedBeforeAnythingIsRead)
{
    // 0x7FFFFFFF bytes announced: over the limit, refused without reading or allocating them.
    auto stream = core::create_memory_stream(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
    std::u16string out;
    EXPECT_THROW(readNarrowString(*stream, out, cyrillic()), core::FileException);
    auto wide = core::create_memory_stream(Bytes{0xFF, 0xFF, 0xFF, 0x7F});
    EXPECT_THROW(readWideString(*wide, out), core::FileException);
}

// The count is separate from the units so that a test can announce a negative number or more units
// than follow. It is made unsigned before shifting, low byte first: -5 becomes FB FF FF FF.
Bytes wideForm(int32_t count, const std::u16string& units)
{
    Bytes bytes;
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(count) >> (8 * i)));
    for (char16_t unit : units) {
        bytes.push_back(static_cast<uint8_t>(unit));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return bytes;
}

std::u16string readWide(Bytes bytes)
{
    auto stream = core::create_memory_stream(std::move(bytes));
    // Starts filled so that an empty result proves the reader cleared the old text.
    std::u16string out = u"old";
    readWideString(*stream, out);
    return out;
}

TEST(LegacyStringsTest, ReadsWideStrings)
{
    EXPECT_EQ(readWide(wideForm(3, u"Дом")), u"Дом");
    EXPECT_EQ(readWide(wideForm(0, u"")), u"");
    EXPECT_EQ(readWide(wideForm(-5, u"")), u"");
    // A NUL ends the text of its chunk of 1023 units; the next chunk is appended again.
    std::u16string units = u"ab";
    units.push_back(u'\0');
    units.append(1020, u'x');  // the rest of the first chunk, dropped
    units += u"cd";            // the second chunk
    // The count covers the dropped units too: 1025 are announced and 4 come back.
    EXPECT_EQ(readWide(wideForm(static_cast<int32_t>(units.size()), units)), u"abcd");
    EXPECT_THROW(readWide(wideForm(4, u"ab")), core::FileException);
}

struct CountCase {
    uint32_t count;
    Bytes bytes;
};

TEST(LegacyStringsTest, WritesAndReadsCounts)
{
    // Counts below 65535 take two bytes, others 0xFFFF and a u32. Unlike the string prefix, 65534
    // keeps the short form, since no second-length mark exists here.
    const CountCase cases[] = {
        {0, {0x00, 0x00}},
        {65534, {0xFE, 0xFF}},
        {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x12345678, {0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}},
    };
    for (const CountCase& c : cases) {
        auto stream = core::create_memory_stream();
        writeCount(*stream, c.count);
        EXPECT_EQ(streamBytes(*stream), c.bytes) << c.count;
        // streamBytes() has read to the end.
        stream->seek(0, core::SeekOrigin::Begin);
        EXPECT_EQ(readCount(*stream), c.count);
    }
    auto cut = core::create_memory_stream(Bytes{0xFF, 0xFF, 0x01});
    EXPECT_THROW(readCount(*cut), core::FileException);
}

}  // namespace
}  // namespace tabra
