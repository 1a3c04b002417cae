#include "export/html/css/CellText.h"

#include "core/String.h"
#include "export/html/writer/HtmlEscaping.h"

namespace tabra::html {

namespace {

constexpr uint32_t kJustify = 4;
constexpr int32_t kPlacementAutoCode4 = 4;

void replaceAll(std::u16string& text, std::u16string_view from, std::u16string_view to)
{
    size_t at = text.find(from);
    if (at == std::u16string::npos) return;
    std::u16string out;
    size_t start = 0;
    for (; at != std::u16string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out += to;
        start = at + from.size();
    }
    out.append(text, start);
    text = std::move(out);
}

bool isHighSurrogate(char16_t c) noexcept { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) noexcept { return c >= 0xDC00 && c <= 0xDFFF; }

// ASCII letters and digits, line feeds and punctuation stay; the markup characters and every other
// code point (a surrogate pair is one) become one numeric reference.
std::u16string compactText(std::u16string_view text)
{
    std::u16string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool ascii = c < 0x80;
        const bool kept = c == u'\n' || (ascii && (core::is_digit(c) || (c >= u'a' && c <= u'z') ||
                                                   (c >= u'A' && c <= u'Z'))) ||
                          (core::is_punct(c) && c != u'&' && c != u'<' && c != u'>' && c != u'"' && c != u'\'');
        if (kept) {
            out += c;
            continue;
        }
        uint32_t codePoint = c;
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            codePoint = 0x10000 + ((uint32_t(c) - 0xD800) << 10) + (uint32_t(text[i + 1]) - 0xDC00);
            ++i;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            codePoint = 0xFFFD;  // a lone surrogate is no character
        }
        out += core::string_printf("&#%u;", codePoint);
    }
    return out;
}

size_t codePointCount(std::u16string_view text) noexcept
{
    size_t count = 0;
    for (char16_t c : text) count += isLowSurrogate(c) ? 0 : 1;
    return count;
}

}  // namespace

PreparedCellText prepareCellText(std::u16string_view text, const CellTextOptions& options)
{
    if (!text.empty() && text.back() == u'\n') text.remove_suffix(1);
    PreparedCellText out;
    const bool justify = options.horizontalAlignment == kJustify;
    bool cut = false;
    std::u16string hashes;
    std::u16string_view source = text;
    switch (options.placement) {
    case kPlacementAuto:
    case kPlacementAutoCode4:
        out.wrapAllowed = justify;
        cut = !justify;
        break;
    case kPlacementCut: cut = true; break;
    case kPlacementBlock:
        if (!options.fits) {
            hashes.assign(codePointCount(text), u'#');
            source = hashes;
        }
        break;
    case kPlacementWrap: out.wrapAllowed = true; break;
    default: break;
    }
    if (options.compactOutput) {
        out.html = compactText(source);
    } else {
        out.html = escapedText(source);
        if (cut) replaceAll(out.html, u" ", u"&nbsp;");
    }
    if (options.compactOutput || !(out.wrapAllowed && justify)) replaceAll(out.html, u"\n", u"<BR>");
    return out;
}

}  // namespace tabra::html
