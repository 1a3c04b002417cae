#pragma once
// The character classes of XML 1.0 (fifth edition) that the writer needs: the characters a
// document may hold and the characters of names.
#include <array>
#include <string_view>

namespace xml2 {

// Char: TAB, LF, CR and U+0020..U+D7FF, U+E000..U+FFFD, U+10000..U+10FFFF.
constexpr bool is_xml_char(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// NameStartChar without ':' (names are checked part by part around the colon).
constexpr bool is_name_start_char(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (c >= 0xC0 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
           (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

constexpr bool is_name_char(char32_t c)
{
    return is_name_start_char(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// The code point at text[i], joining a surrogate pair; i moves past it. An unpaired surrogate
// answers itself, which no class above admits.
constexpr char32_t next_code_point(std::u16string_view text, size_t& i)
{
    char32_t c = text[i++];
    if (c >= 0xD800 && c <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF)
        c = 0x10000 + ((c - 0xD800) << 10) + (text[i++] - 0xDC00);
    return c;
}

// The two classes above for ASCII, looked up: bit 1 a name start character, bit 2 a name character.
inline constexpr auto kAsciiNameClasses = [] {
    std::array<unsigned char, 0x80> classes{};
    for (char32_t c = 0; c < 0x80; ++c)
        classes[c] = static_cast<unsigned char>((is_name_start_char(c) ? 1 : 0) | (is_name_char(c) ? 2 : 0));
    return classes;
}();

// A name without colon (a prefix or a local name).
constexpr bool is_ncname(std::u16string_view text)
{
    if (text.empty()) return false;
    for (size_t i = 0; i < text.size();) {
        bool first = i == 0;
        if (text[i] < 0x80) {
            if ((kAsciiNameClasses[text[i]] & (first ? 1 : 2)) == 0) return false;
            ++i;
            continue;
        }
        char32_t c = next_code_point(text, i);
        if (!(first ? is_name_start_char(c) : is_name_char(c))) return false;
    }
    return true;
}

// A qualified name: a local name, or a prefix and a local name around one colon.
constexpr bool is_qname(std::u16string_view text)
{
    size_t colon = text.find(u':');
    if (colon == std::u16string_view::npos) return is_ncname(text);
    return is_ncname(text.substr(0, colon)) && is_ncname(text.substr(colon + 1));
}

}  // namespace xml2
