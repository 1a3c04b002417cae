/*
 * Checks how the PDF writer turns text and dates into bytes: escaped names, literal strings in
 * UTF-16BE or the 8-bit code page, and date strings with their offset from universal time. Tables
 * pair an input with its exact result, and one test goes through a memory stream instead of a
 * returned string. The time zone tests change TZ for the whole process, so their fixture saves the
 * earlier value and puts it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "core/Stream.h"
#include "core/String.h"

#include "pdf/PdfWriterText.h"

namespace tabra::test {
namespace {

TEST(PdfWriterTextTest, NamesEscapeDelimitersHashAndBytesOutsidePrintableAscii)
{
    // An escape is "#" and two lower-case hexadecimal digits of the byte, taken after conversion
    // to the code page: U+0428 becomes byte D8 and so "#d8". The "?" that replaces a character
    // without an 8-bit form is printable and stays as it is.
    const std::pair<std::u16string, std::string> cases[] = {
        {u"application/pdf", "application#2fpdf"},
        {u"text/plain", "text#2fplain"},
        {u"a b", "a#20b"},
        {u"a\u00A0b", "a#20b"},  // a no-break space as a blank, which a name cannot hold plain
        {u"x#y", "x#23y"},
        {u"(<[{%}]>)", "#28#3c#5b#7b#25#7d#5d#3e#29"},
        {u"\u0428", "#d8"},    // Ш in the system code page
        {u"\u4E2D", "?"},      // no 8-bit form
        {u"tab\there", "tab#09here"},
        {u"~!", "~!"},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(pdf::escapeNameW(text), name);
}

TEST(PdfWriterTextTest, LiteralStringsEscapeAfterEncoding)
{
    // U+0428 is 04 28 in UTF-16BE: its second byte is "(" and must be escaped.
    EXPECT_EQ(pdf::utf16BeLiteral(u"\u0428"), std::string("\xFE\xFF\x04\\(", 5));
    EXPECT_EQ(pdf::utf16BeLiteral(u"\u005C"), std::string("\xFE\xFF\x00\\\\", 5));
    // Both bytes of U+0D29 need an escape: 0D becomes a backslash and "r", 29 a backslash and ")".
    // With the byte order mark that makes 6 bytes.
    EXPECT_EQ(pdf::utf16BeLiteral(u"\u0D29"), std::string("\xFE\xFF\\r\\)", 6));
    // A carriage return is escaped because a PDF reader takes a bare one in a literal string for a
    // line feed; a line feed reads back unchanged and stays.
    const std::pair<std::string, std::string> cases[] = {
        {"a(b)c", "a\\(b\\)c"}, {"back\\slash", "back\\\\slash"}, {"cr\rlf\n", "cr\\rlf\n"}, {"plain", "plain"}};
    for (const auto& [bytes, escaped] : cases)
        EXPECT_EQ(pdf::escapeLiteralBytes(bytes), escaped);
    EXPECT_EQ(pdf::codePageLiteral(u"\u0428(1).txt"), "\xD8\\(1\\).txt");
}

TEST(PdfWriterTextTest, Utf16BeTextIsWrittenToTheStreamAsAnEscapedLiteral)
{
    const core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    pdf::writeUtf16BeText(stream.get(), u"\u0428)");
    // Writing leaves the stream at its end, so it has to go back before it is read.
    stream->seek(0, core::SeekOrigin::Begin);
    const std::vector<uint8_t> bytes = core::read_all(*stream, 64);
    // The byte order mark, then 04 28 and 00 29 with the parentheses escaped.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string("\xFE\xFF\x04\\(\x00\\)", 8));
}

TEST(PdfWriterTextTest, DatesCarryTheirOffsetFromUniversalTime)
{
    const core::Date date(2024, 1, 2, 3, 4, 5);
    // The offset is in minutes and is only appended; the clock fields stay as given. The sign
    // stands once for hours and minutes together: -210 is 3 * 60 + 30 to the west, written
    // -03'30'.
    const std::pair<int, std::string> cases[] = {
        {-300, "D:20240102030405-05'00'"},
        {0, "D:20240102030405+00'00'"},
        {180, "D:20240102030405+03'00'"},
        {330, "D:20240102030405+05'30'"},
        {-210, "D:20240102030405-03'30'"},
    };
    for (const auto& [offset, text] : cases)
        EXPECT_EQ(pdf::formatDate(date, offset), text);
}

// The process's time zone set for one test.
class ZoneTest : public ::testing::Test {
protected:
    // The C library works from its own copy of the zone, so tzset must follow each change of TZ.
    void use(const char* zone)
    {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    void TearDown() override
    {
        if (previous_)
            ::setenv("TZ", previous_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    // This is filled when the fixture is constructed, before a test can call use(). It holds a
    // copy because setenv may invalidate the pointer from getenv, and the empty optional keeps an
    // unset TZ apart from an empty one.
    std::optional<std::string> previous_ = std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(ZoneTest, TheSystemZoneGivesTheOffsetOfTheDate)
{
    // POSIX zone strings count hours west of Greenwich, so EST5 is -05'00' and IST-5:30 further
    // down is +330 minutes. Daylight time runs here from the second Sunday in March to the first
    // in November, so the January and July dates differ by an hour.
    use("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(pdf::formatDate(core::Date(2024, 1, 15, 12, 0, 0)), "D:20240115120000-05'00'");
    EXPECT_EQ(pdf::formatDate(core::Date(2024, 7, 15, 12, 0, 0)), "D:20240715120000-04'00'");
    use("UTC0");
    EXPECT_EQ(pdf::localUtcOffsetMinutes(core::Date(2024, 7, 15)), 0);
    use("IST-5:30");
    EXPECT_EQ(pdf::localUtcOffsetMinutes(core::Date(2024, 7, 15)), 330);
}

TEST(PdfWriterTextTest, ProducerNamesThePlatformVersion)
{
    const std::u16string producer = pdf::producerName();
    EXPECT_TRUE(producer.starts_with(u"Kelvo:Suite (")) << core::narrow(producer);
    EXPECT_TRUE(producer.ends_with(u")"));
    // The prefix has 13 characters and the closing parenthesis is one more, so a greater length
    // means that something stands between them.
    EXPECT_GT(producer.size(), 14u);
}

}  // namespace
}  // namespace tabra::test
