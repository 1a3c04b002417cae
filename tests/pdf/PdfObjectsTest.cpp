/*
 * Runs the low-level PDF object writers against an in-memory output and compares the bytes they
 * leave there. A PDFWriterState carries the next object number and the cross-reference entries
 * from one call to the next, so the tests check that state beside the text. Several tests put a
 * fresh stream into the fixture's output before another write, because written() returns
 * everything since the start of the stream. Two tests cover failure: an output that runs full, and
 * a process in which no services are registered.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/Deflate.h"
#include "core/Exception.h"
#include "pdf/PdfObjects.h"
#include "pdf/PdfTestSupport.h"

namespace tabra::test {
namespace {

using PdfObjectsTest = PdfProcessTest;

// Entries written under the numbers, in that order, at offsets 100, 200, ...
pdf::PDFWriterState stateWithEntries(const std::vector<uint32_t>& numbers)
{
    pdf::PDFWriterState state;
    uint64_t offset = 100;
    for (uint32_t number : numbers) {
        // The fields are offset, object number, generation and entry type, where 1 is an object in
        // use and 0 a free one. The numbers {5, 6} thus give object 5 at 100 and object 6 at 200.
        state.xrefEntries.push_back({offset, number, 0, 1});
        offset += 100;
    }
    return state;
}

TEST_F(PdfObjectsTest, XrefTableCutsEntriesIntoRunsOfConsecutiveNumbers)
{
    struct Case {
        std::vector<uint32_t> numbers;
        std::vector<std::string> subsections;  // the subsection lines, in order
    };
    // A subsection line holds the first number of a run and its length. The free head is object 0,
    // so it joins a run that starts at 1: {1, 2, 3} becomes "0 4". In {1, 2, 4, 3} the entries
    // keep their order, so 4 and 3 each end up in a run of one.
    const Case cases[] = {
        {{1, 2, 3}, {"0 4"}},
        {{5, 6}, {"0 1", "5 2"}},         // an incremental update: the free head stands alone
        {{1, 2, 4, 3}, {"0 3", "4 1", "3 1"}},  // a smaller number after a larger one starts a run
        {{}, {"0 1"}},
    };
    for (const Case& c : cases) {
        output = core::create_memory_stream();
        pdf::PDFWriterState state = stateWithEntries(c.numbers);
        EXPECT_EQ(pdf::writeXrefTable(state, output.get()), 0u);
        const std::string table = written();
        ASSERT_EQ(table.substr(0, 6), "xref\r\n");
        std::vector<std::string> subsections;
        size_t entryLines = 0;
        std::string rest = table.substr(6);
        // Each round takes one line ended by CR LF. Text without that ending stays in rest and
        // fails the check for emptiness after the loop.
        for (size_t end; (end = rest.find("\r\n")) != std::string::npos; rest = rest.substr(end + 2)) {
            const std::string line = rest.substr(0, end);
            // An entry is 10 digits, a space, 5 digits, a space and a letter, which makes 18
            // characters, or the fixed 20 bytes of the format with its line end. The subsection
            // lines of these cases are far shorter, so the length tells the two apart.
            if (line.size() == 18) {
                ++entryLines;
                EXPECT_TRUE(std::regex_match(line, std::regex("[0-9]{10} [0-9]{5} [nf]"))) << line;
            } else {
                subsections.push_back(line);
            }
        }
        EXPECT_TRUE(rest.empty());
        EXPECT_EQ(subsections, c.subsections);
        EXPECT_EQ(entryLines, c.numbers.size() + 1);  // the free head included
        EXPECT_NE(table.find("0000000000 65535 f\r\n"), std::string::npos);
    }
    output = core::create_memory_stream();
    pdf::PDFWriterState state = stateWithEntries({1});
    pdf::writeXrefTable(state, output.get());
    EXPECT_EQ(written(), "xref\r\n0 2\r\n0000000000 65535 f\r\n0000000100 00000 n\r\n");
}

TEST_F(PdfObjectsTest, TrailersGetNewIdentifiersEqualWithinOne)
{
    std::string ids[2];
    // Two trailers are written from the same arguments, so a difference between their identifiers
    // can't come from the input. Within one trailer both halves are equal, as the format has it
    // for a file not yet updated.
    for (std::string& id : ids) {
        output = core::create_memory_stream();
        pdf::writeTrailer(output.get(), 1234, 7, 0, 0, 9);
        const std::string trailer = written();
        std::smatch match;
        ASSERT_TRUE(std::regex_search(trailer, match, std::regex("/ID \\[ <([0-9A-Fa-f]{32})> <([0-9A-Fa-f]{32})> \\]")))
            << trailer;
        EXPECT_EQ(match[1], match[2]);
        id = match[1];
        EXPECT_NE(trailer.find("trailer\n<<\n/Size 9\n/Root 7 0 R\n"), std::string::npos);
        // A previous offset of 0 means there is no earlier section and leaves /Prev out; the call
        // with 5000 below writes it.
        EXPECT_EQ(trailer.find("/Prev"), std::string::npos);
        EXPECT_TRUE(trailer.ends_with(">>\nstartxref\n1234\n%%EOF\n")) << trailer;
    }
    EXPECT_NE(ids[0], ids[1]);
    output = core::create_memory_stream();
    pdf::writeTrailer(output.get(), 10, 1, 0, 5000, 3);
    EXPECT_NE(written().find("/Prev 5000\n"), std::string::npos);
}

TEST_F(PdfObjectsTest, TypedObjectStartsWithItsTypeAndTakesOneNumber)
{
    pdf::PDFWriterState state;
    // The header puts 9 bytes in front of the object, so the recorded offset has to be the
    // position in the output; an offset that stayed at 0 would show.
    tabra::pdf_write_bytes(output.get(), "%PDF-1.7\n");
    EXPECT_EQ(pdf::beginNewObject(state, output.get(), "Catalog"), 1u);
    pdf::endObject(output.get());
    EXPECT_EQ(written(), "%PDF-1.7\n1 0 obj\n<<\n/Type /Catalog\n>>\nendobj\n");
    EXPECT_EQ(state.nextObjectNumber, 2u);
    ASSERT_EQ(state.xrefEntries.size(), 1u);
    EXPECT_EQ(state.xrefEntries[0].offset, 9u);
}

TEST_F(PdfObjectsTest, ContentStreamIsZlibWithItsCompressedLengthInTheNextObject)
{
    pdf::PDFWriterState state;
    std::string data;
    for (int i = 0; i < 2000; ++i)
        data += "1.00 2.00 m 3.00 4.00 l S\n";
    // The compressed size is known only after the data has been deflated, so /Length refers to
    // object 5, which follows the stream and holds the number. The helper inflates the bytes again
    // and also checks the offset recorded for object 5.
    pdf::writeContentStream(state, output.get(), 4, 5, data);
    const std::string head = "4 0 obj\n<<\n/Length 5 0 R\n/Filter /FlateDecode\n>>\nstream\n";
    expectFlateStreamWithItsLength(written(), head, 5, data, state);
}

TEST_F(PdfObjectsTest, RawObjectRecordsItsNumberUnderTheId)
{
    pdf::PDFWriterState state;
    state.nextObjectNumber = 12;
    // The id already maps to object 1, so the test shows that an existing mapping is replaced by
    // the number just taken, 12.
    std::map<int, uint32_t> ids{{3, 1}};
    pdf::writeRawObject(state, output.get(), 3, "[/Indexed /DeviceRGB 0 <000000>]", ids);
    EXPECT_EQ(written(), "12 0 obj\n[/Indexed /DeviceRGB 0 <000000>]\nendobj\n");
    EXPECT_EQ(ids.at(3), 12u);
    EXPECT_EQ(state.nextObjectNumber, 13u);
}

TEST_F(PdfObjectsTest, XrefStreamListsItselfWithBigEndianOffsets)
{
    pdf::PDFWriterState state;
    state.nextObjectNumber = 20;
    state.xrefEntries.push_back({0x01020304, 18, 0, 1});
    pdf::writeXrefStream(state, output.get(), 1, 0, 777, 20);
    const std::string text = written();
    // The table holds object 18 and the stream's own number 20 but not 19, hence two /Index pairs
    // of one entry each. /Size is the highest number plus one, 21.
    EXPECT_TRUE(text.starts_with("20 0 obj\n<<\n/Type /XRef\n/Size 21\n/Index [18 1 20 1]\n/Root 1 0 R\n/Prev 777\n"))
        << text;
    std::smatch match;
    ASSERT_TRUE(std::regex_search(text, match, std::regex("/Length ([0-9]+)\n")));
    // The search for the keyword starts behind the end of the dictionary, and 7 is the length of
    // "stream" with its line feed. Cutting at /Length must then land exactly on the end of the
    // object.
    const size_t start = text.find("stream\n", text.find(">>\n")) + 7;
    const size_t length = std::stoul(match[1]);
    EXPECT_EQ(text.substr(start + length), "\nendstream\nendobj\n");
    const std::vector<uint8_t> table = core::inflate_bytes(text.data() + start, length, core::DeflateFormat::Zlib, 100);
    // Each row has 6 bytes: the type, four bytes of offset with the highest first, and one of
    // generation. The first row reads 1, then 01 02 03 04, then 0.
    const std::vector<uint8_t> expected{1, 1, 2, 3, 4, 0, 1, 0, 0, 0, 0, 0};  // the stream itself at 0
    EXPECT_EQ(table, expected);
}

// Offsets from 4 GB and generations above 255 widen their fields instead of losing high bytes;
// free entries are rows of type 0.
TEST_F(PdfObjectsTest, XrefStreamFieldsWidenForLargeOffsetsAndGenerations)
{
    pdf::PDFWriterState state;
    state.nextObjectNumber = 20;
    // The offset needs five bytes and generation 300, which is 1 * 256 + 44, needs two. One wide
    // entry sets the widths for the whole table, so each row grows to 1 + 5 + 2 = 8 bytes.
    state.xrefEntries.push_back({0x0102030405ull, 18, 300, 1});
    state.xrefEntries.push_back({0, 19, 2, 0});
    pdf::writeXrefStream(state, output.get(), 1, 0, 0, 20, {"ABCD", "/Info 3 0 R\n"});
    const std::string text = written();
    EXPECT_NE(text.find("/W [1 5 2]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("/Info 3 0 R\n/ID [ <ABCD> <"), std::string::npos) << "the first identifier kept";
    std::smatch match;
    ASSERT_TRUE(std::regex_search(text, match, std::regex("/Length ([0-9]+)\n")));
    const size_t start = text.find("stream\n", text.find(">>\n")) + 7;
    const std::vector<uint8_t> table =
        core::inflate_bytes(text.data() + start, std::stoul(match[1]), core::DeflateFormat::Zlib, 100);
    // Three rows of 8 bytes: object 18 in use with generation bytes 1 and 44, object 19 free with
    // generation 2, and the stream itself at offset 0.
    const std::vector<uint8_t> expected{1, 1, 2, 3, 4, 5, 1, 44, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(table, expected);
}

TEST(PdfWriterStateTest, SubsetTagsCountOverTheLettersWithACarry)
{
    pdf::PDFWriterState state;
    EXPECT_EQ(state.nextSubsetTag(), u"HPDFAA");
    EXPECT_EQ(state.nextSubsetTag(), u"HPDFAB");
    // The call steps the stored tag first and returns the result, with the last letter changing
    // fastest. In HPDFAZ the Z returns to A and carries into the letter before it, giving HPDFBA;
    // after ZZZZZZ the count starts over without an error.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"HPDFAZ", u"HPDFBA"}, {u"HPDFZZ", u"HPDGAA"}, {u"ZZZZZZ", u"AAAAAA"}};
    for (const auto& [before, after] : cases) {
        state.subsetTag = before;
        EXPECT_EQ(state.nextSubsetTag(), after);
    }
}

TEST(PdfWriterStateTest, ObjectNumbersRunOutWithAnError)
{
    pdf::PDFWriterState state;
    // 0xFFFFFFFE is the last number handed out. The next call throws, so the counter can't wrap
    // round to 0, the number of the free head.
    state.nextObjectNumber = 0xFFFFFFFEu;
    EXPECT_EQ(state.takeObjectNumber(), 0xFFFFFFFEu);
    EXPECT_THROW(state.takeObjectNumber(), core::IllegalArgumentException);
}

TEST(PdfMatrixTest, IdentityWithinTheSinglePrecisionEpsilon)
{
    // As a float, 1.0000001f is stored one epsilon above 1, so a difference of exactly one epsilon
    // still counts as identity, while a shift of 0.001 doesn't.
    const std::pair<std::array<float, 6>, bool> cases[] = {
        {{1, 0, 0, 1, 0, 0}, true},
        {{1.0000001f, 0, 0, 1, 0, 1e-7f}, true},
        {{1, 0, 0, 1, 0.001f, 0}, false},
        {{4, 0, 0, 4, 0, 0}, false},
        {{1, 0.01f, 0, 1, 0, 0}, false},
    };
    for (const auto& [matrix, identity] : cases)
        EXPECT_EQ(pdf::matrixIsIdentity(matrix), identity);
}

// An output that fails every write after the first few bytes, like a full disk.
class FailingOutput : public core::ObjectRoot, public core::IByteStream {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IByteStream>(this, iid); }
    size_t read(void*, size_t) override { return 0; }
    size_t write(const void*, size_t size) override
    {
        // A write that would pass 64 bytes is refused whole and leaves the count as it was. The
        // object head that writeContentStream puts out first takes 56 bytes, so it still fits and
        // the failure falls in the compressed data.
        if (written_ + size > kRoom)
            throw core::IOException(u"the disk is full");
        written_ += size;
        return size;
    }
    // Nothing moves here: the answer is the number of bytes accepted, which is the position of a
    // stream that is only appended to.
    uint64_t seek(int64_t, core::SeekOrigin) override { return written_; }
    uint64_t size() override { return written_; }
    void flush() override {}
    void close() override {}

private:
    static constexpr size_t kRoom = 64;
    size_t written_ = 0;
};

TEST_F(PdfObjectsTest, AFailingOutputWhileCompressingIsRaisedNotSwallowed)
{
    pdf::PDFWriterState state;
    core::ComPtr<core::IByteStream> failing = core::ComPtr<core::IByteStream>(new core::Object<FailingOutput>());
    std::string data(100000, 'x');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>((i * 7919) % 251);  // hardly compressible
    EXPECT_THROW(pdf::writeContentStream(state, failing.get(), 1, 2, data), core::IOException);
    core::ComPtr<core::IByteStream> source = core::create_memory_stream(std::vector<uint8_t>(data.begin(), data.end()));
    // The first output has already used up most of its room, so the copy from a stream gets an
    // output of its own.
    core::ComPtr<core::IByteStream> failingAgain = core::ComPtr<core::IByteStream>(new core::Object<FailingOutput>());
    EXPECT_THROW(pdf::writeCompressedData(failingAgain.get(), source.get()), core::IOException);
}

TEST_F(PdfObjectsTest, WithoutACompressorTheStreamIsRefused)
{
    // No services are registered in this process, so no compressor can be created while it is
    // current.
    core::ZOKA_Process bare;
    core::set_current_process(&bare);
    pdf::PDFWriterState state;
    EXPECT_THROW(pdf::writeContentStream(state, output.get(), 1, 2, "q Q"), core::IOException);
    // The fixture's process has to be current again before bare is shut down and leaves scope, or
    // the current process would point to a destroyed object. EXPECT_THROW doesn't leave the test
    // when it fails, so this line is still reached.
    core::set_current_process(&process);
    bare.shutdown();
}

}  // namespace
}  // namespace tabra::test
