#include "export/html/css/CssString.h"

#include "core/String.h"

namespace tabra::html {

namespace {

bool needsEscape(char16_t c) noexcept
{
    return c < 0x20 || c == 0x7F || c == u'\'' || c == u'"' || c == u'\\' || c == u'<' || c == u'>' || c == u'&';
}

}  // namespace

std::u16string cssQuotedString(std::u16string_view text)
{
    std::u16string out = u"'";
    for (char16_t c : text) {
        if (c == 0)
            out += u'\uFFFD';
        else if (needsEscape(c))
            // The space ends the escape, so that a hex digit after it stays a character.
            out += core::string_printf("\\%X ", unsigned(c));
        else
            out += c;
    }
    out += u'\'';
    return out;
}

}  // namespace tabra::html
