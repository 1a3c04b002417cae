/*
 * Hands text tests, comparisons and searches to the core string functions; viewOf turns a null
 * pointer into an empty view first, so callers with zero-terminated texts need no test of their
 * own.
 */
#include "model/common/TextUtilities.h"

#include <algorithm>

namespace tabra {

namespace {

std::u16string_view viewOf(const char16_t* text) noexcept
{
    return text ? std::u16string_view(text, core::string_len(text)) : std::u16string_view();
}

}  // namespace

bool isBlank(std::u16string_view text) noexcept
{
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return core::is_space(c); });
}

bool stringEquals(std::u16string_view a, std::u16string_view b) noexcept { return a == b; }

int compareNoCase(std::u16string_view a, std::u16string_view b) noexcept { return core::compare_nocase(a, b); }

int compareNoCaseCStr(std::u16string_view a, const char16_t* b) noexcept { return core::compare_nocase(a, viewOf(b)); }

int compareCStrings(const char16_t* a, const char16_t* b) noexcept { return core::compare(viewOf(a), viewOf(b)); }

std::u16string_view boolToString(bool value) noexcept { return value ? u"true" : u"false"; }

core::SubstringMatch findTextRange(std::u16string_view text, std::u16string_view patternA,
                                   std::u16string_view patternB, unsigned flags, size_t from)
{
    // Both searches start at from, whatever the other finds. In "abcb", pattern "c" starts at 2
    // and pattern "b" at 1, so b's match is returned; when neither matches, b's not-found result
    // is.
    const core::SubstringMatch a = core::find_substring(text, patternA, from, flags);
    const core::SubstringMatch b = core::find_substring(text, patternB, from, flags);
    if (a.found && b.found) return b.begin < a.begin ? b : a;
    return a.found ? a : b;
}

}  // namespace tabra
