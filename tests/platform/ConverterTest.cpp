/*
 * Converts text between UTF-16 and code pages in both directions and compares the result with
 * bytes from the iconv program or with fixed bytes. Characters a page lacks must come out as
 * question marks, and names that mean no page must raise. Further tests cover the system code
 * page, one converter used by several threads, byte order marks and the many spellings of one
 * page. The system page is shared state, so the test that changes it sets the default again at its
 * end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#include <unistd.h>

#include "core/Converter.h"
#include "core/Exception.h"
#include "core/String.h"
#include "core/Utf.h"

namespace {

// Every Cyrillic letter of windows-1251, a few signs of the page and ASCII.
std::u16string cyrillicSample()
{
    std::u16string text = u"Ёё№ Ђђ «»–—€ Hello, 42! ";
    // The 64 letters from А to я are contiguous in Unicode, but Ё and ё lie outside that range and
    // are therefore in the text above.
    for (char16_t c = u'А'; c <= u'я'; ++c)
        text.push_back(c);
    return text;
}

// The bytes glibc's iconv makes of UTF-8 text in a code page; nullopt when iconv is not there.
std::optional<std::string> iconvBytes(const std::string& utf8, const char* page)
{
    // The process id keeps test processes that run at the same time from writing to each other's
    // files.
    std::string input = testing::TempDir() + "converter_input_" + std::to_string(getpid()) + ".txt";
    std::string output = testing::TempDir() + "converter_output_" + std::to_string(getpid()) + ".bin";
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before iconv starts.
    std::ofstream(input, std::ios::binary) << utf8;
    std::string command = std::string("iconv -f UTF-8 -t ") + page + " '" + input + "' > '" + output + "' 2>/dev/null";
    // A failed conversion also ends here, not just a missing program; either way the caller has
    // nothing to compare with.
    if (std::system(command.c_str()) != 0)
        return std::nullopt;
    std::ifstream in(output, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Converter, Windows1251MatchesIconv)
{
    core::Converter cp1251("windows-1251");
    std::u16string text = cyrillicSample();
    std::optional<std::string> expected = iconvBytes(core::utf16_to_utf8(text), "CP1251");
    if (!expected)
        GTEST_SKIP() << "iconv is not available";
    EXPECT_EQ(cp1251.narrow(text), *expected);
    EXPECT_EQ(cp1251.widen(*expected), text);
}

TEST(Converter, KnownBytes)
{
    // From iconv -f UTF-8 -t CP1251 of "Ёлка №1".
    EXPECT_EQ(core::Converter("windows-1251").narrow(u"Ёлка №1"), "\xA8\xEB\xEA\xE0 \xB9\x31");
    EXPECT_EQ(core::Converter("Windows-1252").narrow(u"é"), "\xE9");
    EXPECT_EQ(core::Converter("Windows-1252").narrow(u"Привет"), "??????");
    // One question mark per character, not per UTF-16 unit: the emoji is a surrogate pair but
    // gives a single one.
    EXPECT_EQ(core::Converter("CP1251").narrow(u"中\U0001F600x"), "??x");
    EXPECT_EQ(core::Converter("windows-1251").narrow(std::u16string(1, u'\xD800')), "?");
    // D0 81 is the UTF-8 form of Ё; FF can never occur in UTF-8 and becomes the replacement
    // character.
    EXPECT_EQ(core::Converter(core::kUTF8Encoding).widen("\xD0\x81\xFF"), u"Ё\uFFFD");
    EXPECT_EQ(core::Converter("UTF-16LE").narrow(u"Я"), std::string("\x2F\x04", 2));
    EXPECT_EQ(core::Converter("UTF-16BE").widen(std::string("\x04\x2F", 2)), u"Я");
    EXPECT_EQ(std::u16string(core::kWindowsLineSeparator), u"\r\n");
}

TEST(Converter, LongTextCrossesChunks)
{
    std::u16string text;
    // Gives 40000 letters, each one byte in the code page, so the byte count must equal the text's
    // length.
    for (int i = 0; i < 20000; ++i)
        text += u"Ёж";
    core::Converter cp1251("windows-1251");
    std::string bytes = cp1251.narrow(text);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(cp1251.widen(bytes), text);
}

TEST(Converter, BadNamesRaise)
{
    const char* names[] = {"", "no-such-page", "../../etc/passwd", "windows-1251/x", "a b",
                           "0123456789012345678901234567890123456789012345678901234567890123456789"};
    for (const char* name : names)
        EXPECT_THROW(core::Converter{name}, core::IllegalArgumentException) << name;
    EXPECT_THROW(core::Converter{nullptr}, core::IllegalArgumentException);
}

TEST(Converter, SystemCodePageIsASetting)
{
    EXPECT_STREQ(core::Converter::system().name(), core::kDefaultSystemCodePage);
    EXPECT_EQ(core::narrow(u"Ёлка"), "\xA8\xEB\xEA\xE0");
    EXPECT_EQ(core::widen("\xA8\xEB\xEA\xE0"), u"Ёлка");
    EXPECT_EQ(core::widen("image/png"), u"image/png");

    core::Converter::setSystemCodePage("windows-1252");
    EXPECT_STREQ(core::Converter::system().name(), "windows-1252");
    EXPECT_EQ(core::narrow(u"Ёé"), "?\xE9");
    // A refused name leaves the page set before it in force, as the next line checks.
    EXPECT_THROW(core::Converter::setSystemCodePage("nonsense"), core::IllegalArgumentException);
    EXPECT_STREQ(core::Converter::system().name(), "windows-1252");

    core::Converter::setSystemCodePage(core::kDefaultSystemCodePage);
    EXPECT_EQ(core::narrow(u"Ё"), "\xA8");
}

TEST(Converter, SharedAcrossThreads)
{
    core::Converter cp1251("windows-1251");
    std::u16string text = cyrillicSample();
    std::string expected = cp1251.narrow(text);
    std::vector<std::thread> threads;
    // Sized before the threads start, and each thread writes its own element, so the counts need
    // no lock; they are read after the joins.
    std::vector<int> good(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i)
                good[t] += cp1251.narrow(text) == expected && cp1251.widen(expected) == text;
        });
    }
    for (std::thread& th : threads)
        th.join();
    for (int g : good)
        EXPECT_EQ(g, 200);
}

TEST(Converter, DetectsByteOrderMarks)
{
    size_t length = 99;
    // The length is given explicitly because the third byte is zero and would end a plain C
    // string.
    EXPECT_STREQ(core::Converter::detectUnicodeSignature(std::string_view("\xFE\xFF\x00\x41", 4), &length), "UTF-16BE");
    EXPECT_EQ(length, 2u);
    EXPECT_STREQ(core::Converter::detectUnicodeSignature(std::string_view("\xFF\xFE\x41\x00", 4), &length), "UTF-16LE");
    // The literal is split so that the letters of "abc" are not read as further hex digits of the
    // last escape.
    EXPECT_STREQ(core::Converter::detectUnicodeSignature("\xEF\xBB\xBF" "abc", &length), "UTF-8");
    EXPECT_EQ(length, 3u);
    EXPECT_EQ(core::Converter::detectUnicodeSignature("abc", &length), nullptr);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(core::Converter::detectUnicodeSignature("", nullptr), nullptr);
}

// ICU reads endless spellings of one page (case, punctuation, options it ignores): however many
// come, each converts as the page does, and past the kept spellings a new one is named as ICU
// names the page.
TEST(Converter, EndlessSpellingsOfOnePage)
{
    const std::string expected = core::Converter("windows-1251").narrow(u"Ёлка");
    for (int i = 0; i < 1000; ++i) {
        // The part after the comma is an option ICU ignores, so the thousand names differ and mean
        // one page.
        const std::string spelling = "windows-1251,x" + std::to_string(i);
        const core::Converter converter(spelling.c_str());
        ASSERT_EQ(converter.narrow(u"Ёлка"), expected) << spelling;
    }
    const core::Converter late("WINDOWS-1251,late");
    // After so many spellings this one is no longer kept, so name() gives ICU's name for the page,
    // which must itself open the same page.
    EXPECT_STRNE(late.name(), "WINDOWS-1251,late");
    EXPECT_EQ(core::Converter(late.name()).narrow(u"Ёлка"), expected);
}

}  // namespace
