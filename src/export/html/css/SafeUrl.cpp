/*
 * Filters a picture reference by its scheme and percent-encodes what could end the surrounding
 * url() or quote. The ends are trimmed before the check, so a leading space cannot hide a scheme.
 */
#include "export/html/css/SafeUrl.h"

#include "core/String.h"
#include "core/Utf.h"

namespace tabra::html {

namespace {

bool startsWithNoCase(std::u16string_view text, std::u16string_view prefix)
{
    return text.size() >= prefix.size() && core::compare_nocase(text.substr(0, prefix.size()), prefix) == 0;
}

// A reference without a scheme: no ":" before the first "/", "?" or "#".
bool isRelative(std::u16string_view reference)
{
    // "img/a:b.png" is relative, as the slash comes before the colon; in "a:b/c" the colon comes
    // first and marks a scheme.
    const size_t colon = reference.find(u':');
    return colon == std::u16string_view::npos || reference.find_first_of(u"/?#") < colon;
}

bool isAllowed(std::u16string_view reference)
{
    return isRelative(reference) || startsWithNoCase(reference, u"http://") ||
           startsWithNoCase(reference, u"https://") || startsWithNoCase(reference, u"data:image/");
}

// The percent sign is kept, so "%20" in a reference is not encoded a second time.
bool keptAsIs(unsigned char byte) noexcept
{
    return byte > 0x20 && byte < 0x7F && byte != '\'' && byte != '"' && byte != '(' && byte != ')' &&
           byte != '\\' && byte != '<' && byte != '>' && byte != '&';
}

}  // namespace

std::optional<std::u16string> safeUrl(std::u16string_view reference)
{
    // Spaces and controls at the ends are no part of a reference.
    while (!reference.empty() && reference.front() <= u' ') reference.remove_prefix(1);
    while (!reference.empty() && reference.back() <= u' ') reference.remove_suffix(1);
    // An empty reference counts as relative and yields an empty string, not nullopt.
    if (!isAllowed(reference)) return std::nullopt;
    std::u16string out;
    // Encoding goes byte by byte over UTF-8: U+00E9 becomes "%C3%A9".
    for (unsigned char byte : core::utf16_to_utf8(reference)) {
        if (keptAsIs(byte))
            out += char16_t(byte);
        else
            out += core::string_printf("%%%02X", unsigned(byte));
    }
    return out;
}

}  // namespace tabra::html
