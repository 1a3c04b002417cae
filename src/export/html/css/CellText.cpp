/*
 * Turns display text into markup in two steps: the placement and alignment decide whether the text
 * may wrap and whether its spaces are kept from breaking, then one of two escapers appends the
 * result. The compact escaper takes no account of those decisions, while the plain one is steered
 * by them. Output is appended, so whatever the buffer already holds stays.
 */
#include "export/html/css/CellText.h"

#include "core/String.h"
#include "export/html/writer/DecimalText.h"

namespace tabra::html {

namespace {

constexpr uint32_t kJustify = 4;
constexpr int32_t kPlacementAutoCode4 = 4;

bool isHighSurrogate(char16_t c) noexcept { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) noexcept { return c >= 0xDC00 && c <= 0xDFFF; }

// ASCII letters and digits, line feeds and punctuation stay; the markup characters and every other
// code point (a surrogate pair is one) become one numeric reference. Line feeds become line breaks.
void appendCompactText(std::u16string_view text, std::u16string& out)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\n') {
            out += u"<BR>";
            continue;
        }
        const bool ascii = c < 0x80;
        const bool kept = (ascii && (core::is_digit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) ||
                          (core::is_punct(c) && c != u'&' && c != u'<' && c != u'>' && c != u'"' && c != u'\'');
        if (kept) {
            out += c;
            continue;
        }
        uint32_t codePoint = c;
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as
            // &#128512; and the low half is then skipped so that it is not written again.
            codePoint = 0x10000 + ((uint32_t(c) - 0xD800) << 10) + (uint32_t(text[i + 1]) - 0xDC00);
            ++i;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            codePoint = 0xFFFD;  // a lone surrogate is no character
        }
        out += u"&#";
        appendDecimal(out, codePoint);
        out += u';';
    }
}

// The text escaped for a text node; spaces kept from breaking and line feeds written as line
// breaks where asked.
void appendEscapedCellText(std::u16string_view text, bool keepSpaces, bool lineBreaks, std::u16string& out)
{
    // Room for the unescaped length only; entities and line breaks can still make the buffer grow.
    out.reserve(out.size() + text.size());
    for (char16_t c : text) {
        switch (c) {
        case u'&': out += u"&amp;"; break;
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        case u' ':
            if (keepSpaces) out += u"&nbsp;";
            else out += c;
            break;
        case u'\n':
            if (lineBreaks) out += u"<BR>";
            else out += c;
            break;
        default: out += c;
        }
    }
}

// Leaving out low surrogates counts a pair once: a letter followed by a pair is three units but
// two code points.
size_t codePointCount(std::u16string_view text) noexcept
{
    size_t count = 0;
    for (char16_t c : text)
        if (!isLowSurrogate(c)) ++count;
    return count;
}

}  // namespace

bool appendCellTextMarkup(std::u16string_view text, const CellTextOptions& options, std::u16string& out)
{
    // Drops a single line feed, so a text ending in two still keeps one.
    if (!text.empty() && text.back() == u'\n') text.remove_suffix(1);
    const bool justify = options.horizontalAlignment == kJustify;
    bool wrapAllowed = false;
    bool cut = false;
    switch (options.placement) {
    case kPlacementAuto:
    case kPlacementAutoCode4:
        wrapAllowed = justify;
        cut = !justify;
        break;
    case kPlacementCut: cut = true; break;
    case kPlacementBlock:
        if (!options.fits) {
            // One mark per code point replaces the whole text: "12345" becomes "#####". Nothing is
            // left to escape, hence the early return, with wrapping not allowed.
            out.append(codePointCount(text), u'#');
            return wrapAllowed;
        }
        break;
    case kPlacementWrap: wrapAllowed = true; break;
    // An unknown placement, like a Block text that fits, neither wraps nor keeps its spaces.
    default: break;
    }
    // In the plain form a justified text that may wrap keeps its raw line feeds; otherwise they
    // become breaks. The compact form writes breaks in either case.
    if (options.compactOutput)
        appendCompactText(text, out);
    else
        appendEscapedCellText(text, cut, !(wrapAllowed && justify), out);
    return wrapAllowed;
}

PreparedCellText prepareCellText(std::u16string_view text, const CellTextOptions& options)
{
    PreparedCellText out;
    out.wrapAllowed = appendCellTextMarkup(text, options, out.html);
    return out;
}

}  // namespace tabra::html
