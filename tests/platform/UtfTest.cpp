#include "core/Utf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FileTestSupport.h"

namespace {

// Decodes each line's bytes (hexadecimal) as UTF-8 and each line's units as UTF-16, with U+FFFD
// for what is malformed, and prints both results as UTF-16LE hexadecimal; a UTF-8 line also says
// whether a strict decoder takes its bytes.
constexpr const char* kReference = R"(import re, sys
def collapsed(text):
    return re.sub('\ufffd+', '\ufffd', text)
for line in sys.stdin:
    kind, data = line.split()
    raw = bytes.fromhex(data[:-1])  # a trailing "-" keeps empty data a field
    if kind == 'utf8':
        text = raw.decode('utf-8', 'replace')
        try:
            raw.decode('utf-8')
            validity = ' valid'
        except UnicodeDecodeError:
            validity = ' invalid'
    else:
        text = raw.decode('utf-16-le', 'replace').encode('utf-8').decode('utf-8')
        validity = ''
    print(collapsed(text).encode('utf-16-le').hex() + validity)
)";

std::string hex(const void* data, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < size; ++i) {
        const auto b = static_cast<const uint8_t*>(data)[i];
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Runs of U+FFFD as one: the two decoders replace malformed input at different granularity.
std::u16string collapsed(std::u16string text)
{
    std::u16string out;
    for (char16_t c : text)
        if (c != 0xFFFD || out.empty() || out.back() != 0xFFFD) out.push_back(c);
    return out;
}

// Malformed and edge sequences of both forms, and random ones made mostly of non-ASCII units.
TEST(UtfInterop, MalformedInputDecodesAndIsRefusedAsPythonDoes)
{
    std::vector<std::string> utf8 = {
        "", "A", "\xC3\xA9", "\xD0\x81", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF",
        "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xF8\x80\x80", "\xF8\x88\x80\x80\x80", "\xFC\x80\x80\x80\x80\x80",
        "\xFE", "\xFF", "\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xED\xBF\xBF",
        "\xF0\x80\x80\x80", "\xF0\x8F\xBF\xBF", "\x80", "\xBF", "\xE2\x82", "\xE2\x82" "A", "\xF0\x9F\x98",
        "\xC3", "A\xC3", "\xC3\xC3\xA9", "\xEF\xBB\xBF", "\xEF\xBF\xBE",
    };
    std::vector<std::u16string> utf16 = {
        u"", u"A", u"\u00E9", std::u16string(1, 0xD800), std::u16string(1, 0xDFFF),
        std::u16string{0xDC00, 0xD800}, std::u16string{0xD83D, 0xDE00}, std::u16string{0xD83D, u'A'},
        std::u16string{u'A', 0xD83D}, std::u16string{0xD83D, 0xD83D, 0xDE00}, std::u16string(1, 0xFFFF),
    };
    std::mt19937 random(1225);
    for (int i = 0; i < 400; ++i) {
        std::string bytes;
        for (int n = static_cast<int>(random() % 12); n > 0; --n) bytes += static_cast<char>(0x7F + random() % 0x81);
        utf8.push_back(bytes);
        std::u16string units;
        for (int n = static_cast<int>(random() % 8); n > 0; --n)
            units += static_cast<char16_t>(random() % 3 ? 0xD800 + random() % 0x800 : random() % 0x10000);
        utf16.push_back(units);
    }

    std::ostringstream input;
    for (const std::string& bytes : utf8) input << "utf8 " << hex(bytes.data(), bytes.size()) << "-\n";
    for (const std::u16string& units : utf16) {
        std::string le;
        for (char16_t u : units) {
            le += static_cast<char>(u & 0xFF);
            le += static_cast<char>(u >> 8);
        }
        input << "utf16 " << hex(le.data(), le.size()) << "-\n";
    }
    int status = 0;
    const std::string output = filetest::run_python_reference(kReference, input.str(), status);
    ASSERT_EQ(status, 0) << output.substr(0, 2000);
    std::istringstream results(output);
    std::string expected;
    for (const std::string& bytes : utf8) {
        ASSERT_TRUE(std::getline(results, expected));
        const std::u16string ours = collapsed(core::utf8_to_utf16(bytes));
        EXPECT_EQ(hex(ours.data(), ours.size() * 2) + (core::is_valid_utf8(bytes) ? " valid" : " invalid"), expected)
            << "UTF-8 " << hex(bytes.data(), bytes.size());
    }
    for (const std::u16string& units : utf16) {
        ASSERT_TRUE(std::getline(results, expected));
        // Through UTF-8 and back: lone surrogates become U+FFFD, pairs survive.
        const std::u16string ours = collapsed(core::utf8_to_utf16(core::utf16_to_utf8(units)));
        EXPECT_EQ(hex(ours.data(), ours.size() * 2), expected) << "UTF-16 " << hex(units.data(), units.size() * 2);
    }
}

// The UTF-8 bytes of texts whose ASCII runs start and end on either side of the eight-unit
// blocks, among two-, three- and four-byte characters and lone surrogates: Python's bytes, and
// a string of their length.
TEST(UtfInterop, EncodesAsciiRunsBesideOtherCharactersAsPythonDoes)
{
    constexpr const char* kEncoder = R"(import sys
for line in sys.stdin:
    raw = bytes.fromhex(line.strip()[:-1])
    print(raw.decode('utf-16-le', 'replace').encode('utf-8').hex() + '-')
)";
    const std::u16string others[] = {
        u"\u00E9", u"\u20AC", std::u16string{0xD83D, 0xDE00}, std::u16string(1, 0xD800), std::u16string(1, 0xDC00),
        u""};
    std::vector<std::u16string> texts;
    for (const size_t before : {0, 1, 7, 8, 9, 15, 16, 17})
        for (const size_t after : {0, 3, 8, 13})
            for (const std::u16string& other : others)
                texts.push_back(std::u16string(before, u'a') + other + std::u16string(after, u'z') + other);
    std::ostringstream input;
    for (const std::u16string& units : texts) input << hex(units.data(), units.size() * 2) << "-\n";
    int status = 0;
    const std::string output = filetest::run_python_reference(kEncoder, input.str(), status);
    ASSERT_EQ(status, 0) << output.substr(0, 2000);
    std::istringstream results(output);
    std::string expected;
    for (const std::u16string& units : texts) {
        ASSERT_TRUE(std::getline(results, expected));
        const std::string ours = core::utf16_to_utf8(units);
        EXPECT_EQ(hex(ours.data(), ours.size()) + "-", expected) << "UTF-16 " << hex(units.data(), units.size() * 2);
        EXPECT_EQ(ours.size(), std::strlen(ours.c_str())) << "no bytes beyond the text";
    }
}

}  // namespace
