/*
 * Escapes strings for HTML text, quoted attribute values and CSS font families. The text and
 * attribute functions run the same single pass and differ only in whether quotes are replaced;
 * each has an appending form and one that returns a new string. The font family takes its own
 * route with CSS escapes, as HTML references mean nothing inside a style sheet.
 */
#include "export/html/writer/HtmlEscaping.h"

#include <cstdio>

namespace tabra {

namespace {

void appendEscaped(std::u16string& out, std::u16string_view text, bool quotes)
{
    // Room for the unescaped length only; each escape may still make the string grow.
    out.reserve(out.size() + text.size());
    for (char16_t c : text) {
        switch (c) {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'"':
            if (quotes) out += u"&quot;";
            else out += c;
            break;
        case u'\'':
            // The numeric reference is used because HTML 4 does not define the named one for the
            // apostrophe.
            if (quotes) out += u"&#39;";
            else out += c;
            break;
        default:
            out += c;
        }
    }
}

// The highest unit escaped is 0x7F, so an escape has at most two hex digits and fits the eight
// characters of the caller's buffer with its backslash, space and terminator.
bool needsCssEscape(char16_t c) noexcept
{
    return c < 0x20 || c == 0x7F || c == u'"' || c == u'\'' || c == u'\\' || c == u'<' || c == u'>' || c == u'&';
}

}  // namespace

void appendEscapedText(std::u16string& out, std::u16string_view text) { appendEscaped(out, text, false); }

std::u16string escapedText(std::u16string_view text)
{
    std::u16string out;
    appendEscapedText(out, text);
    return out;
}

void appendEscapedAttribute(std::u16string& out, std::u16string_view text) { appendEscaped(out, text, true); }

std::u16string escapedAttribute(std::u16string_view text)
{
    std::u16string out;
    appendEscapedAttribute(out, text);
    return out;
}

std::u16string quotedCssFontFamily(std::u16string_view face)
{
    std::u16string out = u"'";
    for (char16_t c : face) {
        if (!needsCssEscape(c)) {
            out += c;
            continue;
        }
        // A hexadecimal escape ends with a space, so that a following hex digit is not taken in.
        char digits[8];
        // A double quote before "b" becomes \22, a space and b; without the space CSS would read
        // the single character 22B.
        std::snprintf(digits, sizeof digits, "\\%X ", static_cast<unsigned>(c));
        for (const char* p = digits; *p; ++p) out += static_cast<char16_t>(*p);
    }
    out += u'\'';
    return out;
}

}  // namespace tabra
