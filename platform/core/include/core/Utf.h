#pragma once
// UTF-8 and UTF-16 conversion. Malformed input becomes U+FFFD; it never fails.
#include <string>
#include <string_view>

namespace stdx {
using wstring = std::u16string;
using wstring_view = std::u16string_view;
}  // namespace stdx

namespace core {

std::u16string utf8_to_utf16(std::string_view text);
std::string utf16_to_utf8(std::u16string_view text);
// Whether the bytes are well-formed UTF-8 throughout (no overlong forms, surrogates or values
// above U+10FFFF).
bool is_valid_utf8(std::string_view text) noexcept;

// Short form for the places that move to UTF-8.
inline std::string narrow_utf8(std::u16string_view text) { return utf16_to_utf8(text); }

}  // namespace core
