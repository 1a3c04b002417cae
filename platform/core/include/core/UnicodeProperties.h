#pragma once
// Unicode properties of one UTF-16 unit, as ICU gives them: the values follow ICU's
// UCharDirection, UBlockCode and UScriptCode. A lone surrogate has the properties ICU gives it.
#include <cstdint>

namespace core {

using UnicodeCharDirection = int32_t;
using UnicodeBlockCode = int32_t;
using UnicodeScriptCode = int32_t;

UnicodeCharDirection get_unicode_char_direction(char16_t unit) noexcept;
UnicodeBlockCode get_unicode_block_code(char16_t unit) noexcept;
UnicodeScriptCode get_unicode_script_code(char16_t unit) noexcept;

}  // namespace core
