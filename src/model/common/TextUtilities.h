#pragma once
// Small text routines of the model over the platform's string functions.
#include <string_view>

#include "core/String.h"

namespace tabra {

// Empty, or only characters that core::is_space counts as spaces.
bool isBlank(std::u16string_view text) noexcept;
// Same length and the same UTF-16 units.
bool stringEquals(std::u16string_view a, std::u16string_view b) noexcept;
// Three-way comparisons without regard to case (core::compare_nocase); a null pointer counts as
// the empty text.
int compareNoCase(std::u16string_view a, std::u16string_view b) noexcept;
int compareNoCaseCStr(std::u16string_view a, const char16_t* b) noexcept;
// Three-way comparison by code unit of two zero-terminated texts; null counts as empty.
int compareCStrings(const char16_t* a, const char16_t* b) noexcept;
// "true" or "false".
std::u16string_view boolToString(bool value) noexcept;

// The earlier of the matches of two patterns at or after from (core::find_substring with the
// flags); pattern a on equal starts; not found when neither matches.
core::SubstringMatch findTextRange(std::u16string_view text, std::u16string_view patternA,
                                   std::u16string_view patternB, unsigned flags, size_t from);

}  // namespace tabra
