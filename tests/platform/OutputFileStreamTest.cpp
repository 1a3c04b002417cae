/*
 * Writes UTF-16 text through core::OutputFileStream and compares the resulting bytes exactly. Most
 * tests open it on a memory stream of their own, close it and read the bytes back, so one memory
 * stream can take the output of several opens in turn; one test goes through a URL to a real file.
 * Encoding, signature and line separator are given anew with each open.
 */
#include "core/OutputFileStream.h"

#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "core/Converter.h"
#include "core/Exception.h"

namespace {

struct EncodingCase {
    const char* encoding;
    bool signature;
    const char16_t* separator;
    std::string expected;  // of the text "Аб\n1"
};

class OutputEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(OutputEncoding, EncodesAndTranslatesLineEnds)
{
    const EncodingCase& c = GetParam();
    auto stream = core::create_memory_stream();
    core::OutputFileStream out;
    out.open(stream.get(), c.encoding, c.signature, c.separator);
    out << u"Аб" << u'\n' << u"1";
    out.close();
    EXPECT_EQ(filetest::bytes_of(*stream), c.expected);
}

// The UTF-16 strings hold zero bytes and so need their lengths: mark 2, letters 4, CR LF 4 and
// digit 2 make 12. The "1" stands in a literal of its own, or the \0 before it would take it in as
// an octal digit. windows-1251 asks for a signature too and gets none.
INSTANTIATE_TEST_SUITE_P(
    Encodings, OutputEncoding,
    testing::Values(EncodingCase{"UTF-8", true, core::kWindowsLineSeparator, "\xEF\xBB\xBF\xD0\x90\xD0\xB1\r\n1"},
                    EncodingCase{"utf8", false, core::kUnixLineSeparator, "\xD0\x90\xD0\xB1\n1"},
                    EncodingCase{"UTF16BE", true, core::kWindowsLineSeparator, std::string("\xFE\xFF\x04\x10\x04\x31\0\r\0\n\0" "1", 12)},
                    EncodingCase{"UTF-16LE", true, core::kUnixLineSeparator, std::string("\xFF\xFE\x10\x04\x31\x04\n\0" "1\0", 10)},
                    EncodingCase{"windows-1251", true, core::kWindowsLineSeparator, "\xC0\xE1\r\n1"}));

TEST(OutputFileStream, KeepsASurrogatePairWholeAcrossWrites)
{
    auto stream = core::create_memory_stream();
    core::OutputFileStream out;
    out.open(stream.get(), "UTF-8", false);
    const char16_t pair[] = u"\U0001F600";
    out << pair[0];
    // Half a pair has no UTF-8 form, so this flush must hold D83D back until DE00 arrives.
    out.flush();
    out << pair[1];
    out.close();
    EXPECT_EQ(filetest::bytes_of(*stream), "\xF0\x9F\x98\x80");
}

TEST(OutputFileStream, WritesNoSignatureWhenReopenedInTheMiddle)
{
    auto stream = core::create_memory_stream();
    core::OutputFileStream out;
    out.open(stream.get(), "UTF-8", true);
    out << u"a";
    out.close();
    out.close();
    // The memory stream now stands at position 4, so a signature written here would land inside
    // the text.
    out.open(stream.get(), "UTF-8", true);
    out << u"b";
    out.close();
    EXPECT_EQ(filetest::bytes_of(*stream), "\xEF\xBB\xBF" "ab");
    EXPECT_THROW(out.write(u"c"), core::IOException);
}

TEST(OutputFileStream, AUtf16TextInTheMiddleStartsWithItsByteOrderMark)
{
    // A PDF text string "(" FE FF ... ")" written into the middle of a file.
    auto stream = core::create_memory_stream();
    core::OutputFileStream out;
    out.open(stream.get(), "UTF-8", false);
    out << u"/UF (";
    out.close();
    // Unlike UTF-8, UTF-16 gets its mark at position 5 too: 5 + 2 + 2 bytes make the 9 expected.
    out.open(stream.get(), "UTF16BE", true, core::kWindowsLineSeparator);
    out << u"A";
    out.close();
    EXPECT_EQ(filetest::bytes_of(*stream), std::string("/UF (\xFE\xFF\0A", 9));
}

TEST(OutputFileStream, CreatesTheFileOfAUrlAndRefusesUnknownEncodings)
{
    core::TempFolder folder;
    core::URL url = folder.url().combinePath(u"out.txt");
    {
        // Nothing closes this stream by hand: the end of the block must bring all 20002 bytes to
        // the file before it is read.
        core::OutputFileStream out;
        out.open(url, "UTF-8", false, core::kWindowsLineSeparator);
        out << std::u16string(20000, u'x') << u"\n";
    }
    EXPECT_EQ(filetest::read_file(filetest::path_of(folder) / "out.txt"), std::string(20000, 'x') + "\r\n");
    core::OutputFileStream other;
    auto stream = core::create_memory_stream();
    EXPECT_THROW(other.open(stream.get(), "no-such-page", false), core::IllegalArgumentException);
    EXPECT_FALSE(other.isOpen());
}

}  // namespace
