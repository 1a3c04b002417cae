/*
 * Matches and replaces text by handing the work to the platform's substring functions, with the
 * search flags translated first. The functions for multilingual strings apply the plain ones entry
 * by entry, so both kinds of text follow the same matching rules.
 */
#include "model/search/TextMatch.h"

#include <algorithm>
#include <vector>

#include "core/String.h"
#include "model/common/TextUtilities.h"
#include "model/search/SearchFlags.h"

namespace tabra {

namespace {

constexpr char16_t kNoBreakSpace = 0x00A0;

// Swaps character for character, so the length and all positions stay the same as in the input.
std::u16string withPlainSpaces(std::u16string_view text)
{
    std::u16string out(text);
    std::replace(out.begin(), out.end(), kNoBreakSpace, u' ');
    return out;
}

}  // namespace

bool matchText(std::u16string_view text, std::u16string_view pattern, uint32_t flags, std::u16string_view alternative)
{
    const unsigned platform = platformFindFlags(flags);
    const std::u16string plainText = withPlainSpaces(text);
    if (core::find_substring(plainText, withPlainSpaces(pattern), 0, platform).found) return true;
    // An empty alternative means there is none and must not be searched for as a pattern.
    return !alternative.empty() && core::find_substring(plainText, withPlainSpaces(alternative), 0, platform).found;
}

std::u16string replaceText(std::u16string_view text, std::u16string_view pattern, uint32_t flags,
                           std::u16string_view replacement, std::u16string_view alternative)
{
    const unsigned platform = platformFindFlags(flags);
    // With a single pattern the platform replaces everything in one call; the loop below is for
    // two patterns that have to be looked for side by side.
    if (alternative.empty()) return core::replace_substring_all(text, pattern, replacement, platform);
    std::u16string out(text);
    for (size_t from = 0;;) {
        const core::SubstringMatch match = findTextRange(out, pattern, alternative, platform, from);
        if (!match.found) break;
        out.replace(match.begin, match.length(), replacement);
        // Continuing behind the inserted text keeps the loop finite when the replacement contains
        // the pattern. Replacing "a" by "aa" in "aba" gives "aaba" with from 2, then "aabaa" with
        // from 5, and ends.
        from = match.begin + replacement.size();
    }
    return out;
}

// An empty text has 1 line, and a trailing line end opens another: "a", CR LF, "b", LF makes 3.
uint32_t countTextLines(std::u16string_view text) noexcept
{
    uint32_t lines = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            ++lines;
            // Steps over the LF of a CR LF pair, which would otherwise count twice.
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else if (text[i] == u'\n') {
            ++lines;
        }
    }
    return lines;
}

bool findInLocalString(const core::LocalWString& text, std::u16string_view pattern, uint32_t flags,
                       std::u16string* outputLanguage, const std::u16string* startLanguage, std::u16string_view alternative)
{
    const auto& entries = text.content();
    auto from = entries.begin();
    if (startLanguage && !startLanguage->empty()) {
        // With entries de, en, fr and the start language "EN", only fr is tried. If no entry has
        // the start language, or it is the last one, nothing is tried and the result is false.
        from = std::find_if(entries.begin(), entries.end(),
                            [&](const core::LocalWString::Entry& e) { return compareNoCase(e.first, *startLanguage) == 0; });
        if (from != entries.end()) ++from;
    }
    for (auto entry = from; entry != entries.end(); ++entry) {
        if (!matchText(entry->second, pattern, flags, alternative)) continue;
        if (outputLanguage) *outputLanguage = entry->first;
        return true;
    }
    return false;
}

bool replaceInLocalString(core::LocalWString& text, std::u16string_view pattern, uint32_t flags,
                          std::u16string_view replacement, std::u16string_view alternative)
{
    // The entries are collected first: setString may drop an entry that becomes empty.
    std::vector<core::LocalWString::Entry> changed;
    for (const auto& [language, entryText] : text.content())
        if (matchText(entryText, pattern, flags, alternative))
            changed.emplace_back(language, replaceText(entryText, pattern, flags, replacement, alternative));
    for (const auto& [language, replaced] : changed) text.setString(language, replaced);
    // True means that an entry matched, even if its text came out the same as before.
    return !changed.empty();
}

}  // namespace tabra
