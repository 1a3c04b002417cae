#pragma once
// The text primitives of find and replace: matching a pattern (or an alternative pattern) in a
// text, replacing its occurrences, counting lines, and both over the entries of a multilingual
// string. Flags are the search flags (model/search/SearchFlags.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "core/LocalWString.h"

namespace tabra {

// Whether the text contains the pattern or, when the alternative is not empty, the alternative;
// no-break spaces count as spaces in all three.
bool matchText(std::u16string_view text, std::u16string_view pattern, uint32_t flags, std::u16string_view alternative);

// The text with every occurrence of the pattern (and of a non-empty alternative) replaced; the
// inserted replacement is not searched again.
std::u16string replaceText(std::u16string_view text, std::u16string_view pattern, uint32_t flags,
                           std::u16string_view replacement, std::u16string_view alternative);

// 1 plus the number of line ends (CR, LF and CR LF each count once).
uint32_t countTextLines(std::u16string_view text) noexcept;

// Tries the entries in order; with a start language (not null, not empty) only the entries after
// the first entry of that language (keys compared without regard to case). On the first match
// outputLanguage (when given) receives the entry's language.
bool findInLocalString(const core::LocalWString& text, std::u16string_view pattern, uint32_t flags,
                       std::u16string* outputLanguage, const std::u16string* startLanguage, std::u16string_view alternative);

// Every entry that matches gets its text replaced; true when an entry changed.
bool replaceInLocalString(core::LocalWString& text, std::u16string_view pattern, uint32_t flags,
                          std::u16string_view replacement, std::u16string_view alternative);

}  // namespace tabra
