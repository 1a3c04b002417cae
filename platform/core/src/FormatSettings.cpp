/*
 * Parses a format string of key=value settings separated by semicolons into a map, and answers
 * lookups by a term that has an English and a Russian spelling. The constructor does all the
 * parsing and numbers the entries as they are stored; find() compares those numbers to let the
 * later spelling win. Malformed pieces are skipped without an error. The two free functions at the
 * end turn a looked-up text, which may be absent, into a limited whole number.
 */
#include "FormatSettings.h"

#include <algorithm>
#include <cstdint>

#include "core/Settings.h"

namespace core {

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// The result is a view into the caller's text, so it lives no longer than that text.
std::u16string_view trimmed(std::u16string_view text)
{
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The key in upper case: keys are Latin or Cyrillic letters, mapped here without the cost of
// full case folding, which every value formatted would pay.
std::u16string upperKey(std::u16string_view key)
{
    std::u16string upper(key);
    for (char16_t& c : upper) {
        // In both alphabets the capital lies 0x20 below the small letter: U+0430 becomes U+0410.
        // The letter ё stands outside that run and needs its own case; other characters stay as
        // written.
        if ((c >= u'a' && c <= u'z') || (c >= u'\u0430' && c <= u'\u044F')) c = static_cast<char16_t>(c - 0x20);
        else if (c == u'\u0451') c = u'\u0401';  // ё
    }
    return upper;
}

// The value of a text of decimal digits, or cap + 1 when it is above cap; nothing for an empty
// text or one holding anything else.
std::optional<int> digitsValue(std::u16string_view text, int cap)
{
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        // Clamping at each digit keeps a text of any length from overflowing. With cap 100, "1234"
        // goes 1, 12, 101, 101. The cap must be below the largest int, as cap + 1 has to fit the
        // result.
        value = std::min<int64_t>(value * 10 + (c - u'0'), int64_t(cap) + 1);
    }
    return static_cast<int>(value);
}

}  // namespace

// For example, "a=1; b='x;y'" gives A the value 1 and B the value x;y, because a semicolon inside
// quotes does not end the setting.
FormatSettings::FormatSettings(std::u16string_view text)
{
    size_t i = 0, order = 0;
    while (i < text.size()) {
        const size_t equals = text.find_first_of(u"=;", i);
        // With neither sign left, the rest cannot be a setting and is ignored.
        if (equals == std::u16string_view::npos) break;
        // The semicolon comes before any equals sign, so this piece has no value: in "abc;d=1" the
        // abc is passed over.
        if (text[equals] == u';') {
            i = equals + 1;
            continue;
        }
        const std::u16string_view key = trimmed(text.substr(i, equals - i));
        size_t j = equals + 1;
        while (j < text.size() && isBlank(text[j])) ++j;
        std::u16string value;
        if (j < text.size() && (text[j] == u'\'' || text[j] == u'"')) {
            const char16_t quote = text[j++];
            // A quoted value keeps its blanks, and a doubled quote stands for one: 'it''s' gives
            // it's. Without a closing quote the value runs to the end of the text.
            while (j < text.size()) {
                if (text[j] == quote) {
                    if (j + 1 < text.size() && text[j + 1] == quote) {
                        value += quote;
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                value += text[j++];
            }
            // Anything between the closing quote and the next semicolon is dropped.
            const size_t end = text.find(u';', j);
            i = end == std::u16string_view::npos ? text.size() : end + 1;
        } else {
            const size_t end = text.find(u';', j);
            const size_t stop = end == std::u16string_view::npos ? text.size() : end;
            value = std::u16string(trimmed(text.substr(j, stop - j)));
            i = stop + 1;
        }
        // Replacing an entry also renews its order, which find() needs to tell which language was
        // written last. An empty value is still stored, so has() is true for it.
        if (!key.empty()) entries_.insert_or_assign(upperKey(key), Entry{std::move(value), order++});
    }
}

// The result refers to the string inside entries_, so it must not outlive this object.
std::optional<FormatSettings::Found> FormatSettings::find(const Term& key) const
{
    // Key terms are written in upper case.
    const auto english = key.english ? entries_.find(std::u16string_view(key.english)) : entries_.end();
    const auto russian = key.russian ? entries_.find(std::u16string_view(key.russian)) : entries_.end();
    const bool hasEnglish = english != entries_.end(), hasRussian = russian != entries_.end();
    // If the English key has order 0 and the Russian one order 3, the Russian value is returned.
    if (hasRussian && (!hasEnglish || russian->second.order > english->second.order))
        return Found{russian->second.value, kLanguageRussian};
    if (hasEnglish) return Found{english->second.value, kLanguageEnglish};
    return std::nullopt;
}

const std::u16string* FormatSettings::value(const Term& key) const
{
    const std::optional<Found> found = find(key);
    // The address is that of the string in the map, as Found holds a reference, so it stays valid
    // after the local is gone.
    return found ? &found->value : nullptr;
}

// With limit 100, "250" gives 100. A sign makes the text malformed: "-1" gives nothing.
std::optional<int> cappedCount(const std::u16string* text, int limit)
{
    if (!text) return std::nullopt;
    const std::optional<int> value = digitsValue(*text, limit);
    if (!value) return std::nullopt;
    return std::min(*value, limit);
}

std::optional<int> boundedInteger(const std::u16string* text, int limit)
{
    if (!text || text->empty()) return std::nullopt;
    std::u16string_view digits(*text);
    const bool negative = digits.front() == u'-';
    if (negative || digits.front() == u'+') digits.remove_prefix(1);
    const std::optional<int> value = digitsValue(digits, limit);
    // Unlike cappedCount, a number beyond the limit is refused and not capped: with limit 100,
    // "-101" gives nothing. A lone sign fails too, as no digits remain.
    if (!value || *value > limit) return std::nullopt;
    return negative ? -*value : *value;
}

}  // namespace core
