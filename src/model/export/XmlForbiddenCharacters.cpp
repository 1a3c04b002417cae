/*
 * Finds and replaces the UTF-16 units that XML 1.0 forbids. One scan serves both the test and the
 * replacement, so the two always agree on what is forbidden.
 */
#include "model/export/XmlForbiddenCharacters.h"

namespace tabra {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The position of the first forbidden unit at or after start; npos when there is none.
size_t findForbidden(std::u16string_view text, size_t start) noexcept
{
    for (size_t i = start; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0x20 && unit < 0xD800) continue;
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // Steps over the low half, which would otherwise be met alone and reported. In D800
            // D800 DC00 only the first unit is forbidden.
            ++i;
            continue;
        }
        const bool control = unit < 0x20 && unit != u'\t' && unit != u'\n' && unit != u'\r';
        if (control || unit == 0xFFFE || unit == 0xFFFF || isHighSurrogate(unit) || isLowSurrogate(unit)) return i;
    }
    return std::u16string_view::npos;
}

}  // namespace

std::u16string replaceForbiddenXmlCharacters(std::u16string_view text)
{
    std::u16string out(text);
    // One unit replaces one unit, so later positions stay valid, and the search can go on at i +
    // 1.
    for (size_t i = findForbidden(out, 0); i != std::u16string_view::npos; i = findForbidden(out, i + 1)) out[i] = kReplacement;
    return out;
}

bool hasForbiddenXmlCharacters(std::u16string_view text) noexcept { return findForbidden(text, 0) != std::u16string_view::npos; }

}  // namespace tabra
