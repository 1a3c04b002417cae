#include "core/Utf.h"

#include <cstdint>
#include <cstring>

namespace core {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendUtf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

// Whether the eight units from p are all below 0x80.
bool is_ascii_block(const char16_t* p) noexcept
{
    uint64_t first = 0;
    uint64_t second = 0;
    std::memcpy(&first, p, sizeof first);
    std::memcpy(&second, p + 4, sizeof second);
    return ((first | second) & 0xFF80FF80FF80FF80ull) == 0;
}

constexpr size_t kAsciiBlock = 8;

bool is_high_surrogate(char32_t c) noexcept { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low_surrogate(char32_t c) noexcept { return c >= 0xDC00 && c <= 0xDFFF; }

// The bytes utf16_to_utf8 makes of the text.
size_t utf8_length(std::u16string_view text) noexcept
{
    size_t length = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        while (i + kAsciiBlock <= text.size() && is_ascii_block(text.data() + i)) {
            length += kAsciiBlock;
            i += kAsciiBlock;
        }
        if (i == text.size()) break;
        const char32_t c = text[i];
        if (is_high_surrogate(c) && i + 1 < text.size() && is_low_surrogate(text[i + 1])) {
            length += 4;
            ++i;
        } else {
            // A lone surrogate becomes the replacement character, of 3 bytes.
            length += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        }
    }
    return length;
}

}  // namespace

namespace {

// The character of the well-formed UTF-8 sequence at text[i] and its length; length 0 where the
// bytes there are no such sequence.
struct Decoded {
    char32_t c;
    size_t length;
};

Decoded decode_at(std::string_view text, size_t i) noexcept
{
    auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) return {b, 1};
    // The continuation bytes the lead byte announces; 0 for a byte that leads nothing.
    const size_t extra = b >= 0xF0 && b <= 0xF4 ? 3 : b >= 0xE0 && b < 0xF0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : 0;
    if (extra == 0 || i + extra >= text.size()) return {kReplacement, 0};
    char32_t c = b & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        auto n = static_cast<unsigned char>(text[i + k]);
        if ((n & 0xC0) != 0x80) return {kReplacement, 0};
        c = c << 6 | (n & 0x3F);
    }
    bool overlong = (extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF));
    if (overlong || (c >= 0xD800 && c <= 0xDFFF)) return {kReplacement, 0};
    return {c, extra + 1};
}

}  // namespace

std::u16string utf8_to_utf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const Decoded d = decode_at(text, i);
        // A malformed byte becomes one replacement character; decoding goes on after it.
        appendUtf16(out, d.c);
        i += d.length == 0 ? 1 : d.length;
    }
    return out;
}

bool is_valid_utf8(std::string_view text) noexcept
{
    for (size_t i = 0; i < text.size();) {
        const size_t length = decode_at(text, i).length;
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string utf16_to_utf8(std::u16string_view text)
{
    // Written in place into a string of the exact length, measured first: a large text takes no
    // room for the three bytes a code unit may need.
    std::string out(utf8_length(text), '\0');
    char* p = out.data();
    const auto put = [&p](char32_t c) { *p++ = static_cast<char>(c); };
    for (size_t i = 0; i < text.size(); ++i) {
        // Texts are mostly ASCII: a block of ASCII units is copied at once.
        while (i + kAsciiBlock <= text.size() && is_ascii_block(text.data() + i)) {
            for (size_t k = 0; k < kAsciiBlock; ++k) p[k] = static_cast<char>(text[i + k]);
            p += kAsciiBlock;
            i += kAsciiBlock;
        }
        if (i == text.size()) break;
        char32_t c = text[i];
        if (c < 0x80) {
            put(c);
            continue;
        }
        if (is_high_surrogate(c) && i + 1 < text.size() && is_low_surrogate(text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (is_high_surrogate(c) || is_low_surrogate(c)) {
            c = kReplacement;
        }
        if (c < 0x800) {
            put(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            put(0xE0 | (c >> 12));
            put(0x80 | ((c >> 6) & 0x3F));
        } else {
            put(0xF0 | (c >> 18));
            put(0x80 | ((c >> 12) & 0x3F));
            put(0x80 | ((c >> 6) & 0x3F));
        }
        put(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace core
