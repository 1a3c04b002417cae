#include "model/text/XmlSafeText.h"

namespace tabra {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Calls replace(i) for each forbidden code unit at i; stops early when it answers true.
template <typename Visit>
void forEachForbidden(std::u16string_view text, Visit visit)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0x20 && unit < 0xD800) continue;
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            ++i;
            continue;
        }
        const bool control = unit < 0x20 && unit != u'\t' && unit != u'\n' && unit != u'\r';
        if ((control || unit == 0xFFFE || unit == 0xFFFF || isHighSurrogate(unit) || isLowSurrogate(unit)) && visit(i)) return;
    }
}

}  // namespace

bool hasForbiddenXmlCharacters(std::u16string_view text) noexcept
{
    bool found = false;
    forEachForbidden(text, [&](size_t) { return found = true; });
    return found;
}

std::u16string replaceForbiddenXmlCharacters(std::u16string_view text)
{
    std::u16string out(text);
    forEachForbidden(text, [&](size_t i) {
        out[i] = kReplacement;
        return false;
    });
    return out;
}

}  // namespace tabra
