/*
 * Decides whether a reference may go into a page and percent-encodes it. writableUrl normalises
 * the reference the way a browser would, checks the scheme on that form and encodes that same
 * form, so what was checked is what is written. encodedRelativePath skips the scheme check and
 * instead makes sure that no scheme can be read from the path.
 */
#include "export/html/writer/HtmlUrl.h"

#include <cstdio>

#include "core/Utf.h"

namespace tabra {

namespace {

bool isHexDigit(char c) noexcept { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Unreserved and reserved URL characters, and "%" that starts an escape.
bool keptAsIs(char c) noexcept
{
    // Tests ASCII ranges directly, so the result does not depend on the locale and UTF-8 bytes
    // above 0x7F are never kept.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
    case '-': case '.': case '_': case '~': case ':': case '/': case '?': case '#': case '[': case ']': case '@':
    case '!': case '$': case '&': case '(': case ')': case '*': case '+': case ',': case ';': case '=':
        return true;
    default:
        return false;
    }
}

std::u16string percentEncoded(std::u16string_view text)
{
    const std::string utf8 = core::utf16_to_utf8(text);
    std::u16string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        // Only a percent sign with two hex digits after it counts as an escape: "%20" stays, while
        // "5% a" becomes "5%25%20a".
        const bool escape = c == '%' && i + 2 < utf8.size() && isHexDigit(utf8[i + 1]) && isHexDigit(utf8[i + 2]);
        if (escape || keptAsIs(c)) {
            out += static_cast<char16_t>(static_cast<unsigned char>(c));
            continue;
        }
        char digits[4];
        // The cast through unsigned char keeps a negative char from being widened to eight hex
        // digits; the byte C3 then gives "%C3", which fills the buffer with its terminator.
        std::snprintf(digits, sizeof digits, "%%%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
        for (const char* p = digits; *p; ++p) out += static_cast<char16_t>(*p);
    }
    return out;
}

// The scheme of the reference in lower case; empty for a relative reference (none before the
// first "/", "?" or "#").
std::u16string schemeOf(std::u16string_view reference)
{
    const size_t colon = reference.find(u':');
    if (colon == std::u16string_view::npos) return {};
    const size_t end = reference.find_first_of(u"/?#");
    // In "a/b:c" the slash comes first, so the colon belongs to the path and there is no scheme.
    if (end != std::u16string_view::npos && end < colon) return {};
    std::u16string scheme(reference.substr(0, colon));
    for (char16_t& c : scheme)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return scheme;
}

}  // namespace

std::optional<std::u16string> writableUrl(std::u16string_view reference)
{
    // Browsers drop tabs, line breaks and leading blanks before they look for the scheme.
    std::u16string cleaned;
    for (char16_t c : reference)
        if (c != u'\t' && c != u'\n' && c != u'\r') cleaned += c;
    const size_t start = cleaned.find_first_not_of(u" \f\v");
    // A view into cleaned, which must stay alive and unchanged until the encoding below. A
    // reference of blanks only becomes an empty URL, not a refusal.
    std::u16string_view trimmed = start == std::u16string::npos ? std::u16string_view() : std::u16string_view(cleaned).substr(start);
    const std::u16string scheme = schemeOf(trimmed);
    // Any other control character at the front stays part of the scheme, so the comparison fails
    // and the reference is refused.
    if (!scheme.empty() && scheme != u"http" && scheme != u"https") {
        if (scheme != u"data") return std::nullopt;
        // 11 is the length of "data:image/"; a shorter reference gives a shorter string and does
        // not match.
        std::u16string lower(trimmed.substr(0, 11));
        for (char16_t& c : lower)
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (lower != u"data:image/") return std::nullopt;
    }
    return percentEncoded(trimmed);
}

std::u16string encodedRelativePath(std::u16string_view path)
{
    std::u16string encoded = percentEncoded(path);
    // A colon before the first slash would read as a scheme.
    const size_t colon = encoded.find(u':');
    const size_t slash = encoded.find(u'/');
    // The file name "a:b.png" becomes "./a:b.png", while "x_files/a:b.png" stays as it is. Testing
    // after the encoding works because colons and slashes pass through it unchanged.
    if (colon != std::u16string::npos && (slash == std::u16string::npos || colon < slash)) encoded = u"./" + encoded;
    return encoded;
}

}  // namespace tabra
