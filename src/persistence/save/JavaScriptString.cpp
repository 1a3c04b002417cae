/*
 * Escapes text character by character in a single pass, so a backslash that an escape adds is not
 * escaped again.
 */
#include "persistence/save/JavaScriptString.h"

namespace tabra {

namespace {

constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

// Writes the low eight bits only: "<" is 0x3C and gives \x3C.
void appendHexEscape(std::u16string& out, char16_t c)
{
    out += u"\\x";
    out += kHexDigits[(c >> 4) & 0xF];
    out += kHexDigits[c & 0xF];
}

}  // namespace

std::u16string escapeJavaScriptString(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size() + text.size() / 8);
    for (char16_t c : text) {
        switch (c) {
        case u'\\': out += u"\\\\"; break;
        case u'\'': out += u"\\'"; break;
        case u'"': out += u"\\\""; break;
        case u'\r': out += u"\\r"; break;
        case u'\n': out += u"\\n"; break;
        case u'<': appendHexEscape(out, c); break;
        // Needs the four-digit form, since appendHexEscape would cut it down to \x28, an opening
        // parenthesis.
        case u'\u2028': out += u"\\u2028"; break;
        case u'\u2029': out += u"\\u2029"; break;
        default:
            // CR and LF have their short forms above; a tab lands here and becomes \x09.
            if (c < 0x20 || c == 0x7F)
                appendHexEscape(out, c);
            else
                out += c;
        }
    }
    return out;
}

}  // namespace tabra
