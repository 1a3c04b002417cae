#pragma once
// Decimal numbers appended to markup as it is made, without temporary strings.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace tabra::html {

inline void appendDecimal(std::u16string& out, int64_t value)
{
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // Widened apart and appended at once: one growth check instead of one per digit.
    char16_t wide[sizeof digits];
    char16_t* to = wide;
    for (const char* p = digits; p != end; ++p) *to++ = static_cast<char16_t>(*p);
    out.append(wide, static_cast<size_t>(to - wide));
}

// The text before, the number and the text after: a numeric declaration or attribute.
inline void appendNumber(std::u16string& out, std::u16string_view before, int64_t value, std::u16string_view after)
{
    out += before;
    appendDecimal(out, value);
    out += after;
}

}  // namespace tabra::html
