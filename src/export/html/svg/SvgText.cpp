/*
 * Writes one SVG text element: the text is cut and placed, its transform is built, the context
 * supplies the font as a class or attributes, and the content is escaped on the way out. fontStyle
 * produces the font part in two notations from the same conditions, so a change to one notation
 * needs its twin. escapeText serves both the content and the family name in attribute form.
 */
#include "export/html/svg/SvgText.h"

#include "export/html/svg/SVGGraphicsContext.h"
#include "export/html/svg/SvgNumbers.h"
#include "export/html/writer/HtmlEscaping.h"

namespace tabra::svg {

namespace {

constexpr int32_t kNormalWeight = 400;

}  // namespace

void escapeText(std::u16string_view text, std::u16string& out)
{
    for (const char16_t c : text) {
        switch (c) {
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        case u'&': out += u"&amp;"; break;
        case u'"': out += u"&quot;"; break;
        case u'\'': out += u"&apos;"; break;
        case u'\r': out += u"&#xD;"; break;
        default:
            // XML 1.0 has no other control characters (nor unpaired halves of the text's pairs,
            // which the output's UTF-8 turns into replacement characters).
            if (c < 0x20 && c != u'\n' && c != u'\t') break;
            // These two units are noncharacters that XML 1.0 forbids, so they are dropped like the
            // control characters above.
            if (c == 0xFFFE || c == 0xFFFF) break;
            out += c;
        }
    }
}

std::u16string escapedText(std::u16string_view text)
{
    std::u16string out;
    escapeText(text, out);
    return out;
}

std::u16string writeText(std::u16string_view text, int32_t maxLength, int32_t x, int32_t y, const core::Y4LogFont& font,
                         uint32_t color, SVGGraphicsContext& context, const core::Rect& rect, bool mirrored)
{
    if (maxLength >= 0 && size_t(maxLength) < text.size()) text = text.substr(0, size_t(maxLength));
    // With a rectangle from 0 to 200 and x = 30, x becomes 170, and the transform below maps 170
    // back to 200 - 170 = 30 with the glyphs flipped. Both lines must use the same width or the
    // text shifts.
    if (mirrored) x = int32_t(int64_t(rect.right) - rect.left - x);
    std::u16string transform;
    if (mirrored) transform = u"translate(" + integerText(int64_t(rect.right) - rect.left) + u",0) scale(-1,1)";
    if (font.orientation != 0) {
        // The orientation is in tenths of a degree and the division drops the rest: 455 turns by
        // 45.
        const int32_t angle = font.orientation / 10;
        // SVG turns clockwise for positive angles, the font counter-clockwise, hence the minus.
        // The mirroring already reverses the sense of rotation, so a mirrored text keeps the sign.
        // The turn is about the baseline point and stands last in the list, which applies it
        // before the flip.
        transform += u" rotate(" + integerText(mirrored ? angle : -int64_t(angle)) + u"," + integerText(x) + u"," +
                     integerText(y) + u")";
    }
    std::u16string out = u"<text  x=\"" + integerText(x) + u"\" y=\"" + integerText(y) + u"\" " +
                         context.fontStyleOrClass(font, color);
    if (!transform.empty()) out += u" transform=\"" + transform + u"\"";
    out += u" >";
    escapeText(text, out);
    out += u"</text>\n";
    return out;
}

void fontStyle(SVGGraphicsContext& context, const core::Y4LogFont& font, uint32_t color, std::u16string& out,
               bool styleForm)
{
    // Whatever the buffer held is discarded, so a caller can reuse one string for several fonts.
    out.clear();
    const std::u16string family = quotedCssFontFamily(font.faceName());
    out += styleForm ? u"font-family:" : u"font-family=\"";
    // In an attribute the family's own characters are safe already; the attribute escapes make
    // the markup well formed whatever the escaping of the CSS string left.
    if (styleForm)
        out += family;
    else
        escapeText(family, out);
    // In attribute form this also closes the quote that the family opened.
    out += styleForm ? u"; font-size:" : u"\" font-size=\"";
    // The height is stored negative for a character height, so -16 gives 16px.
    out += integerText(-int64_t(font.height));
    out += (styleForm ? u"px; fill:rgb(" : u"px\" fill=\"rgb(") + context.colorText(color) + (styleForm ? u");" : u")\"");
    // A weight of 400 or less writes nothing; 700 is written as a number.
    if (font.weight > kNormalWeight)
        out += (styleForm ? u" font-weight:" : u" font-weight=\"") + integerText(font.weight) + (styleForm ? u";" : u"\"");
    if (font.italic) out += styleForm ? u" font-style:italic;" : u" font-style=\"italic\"";
    // Both decorations must share one value, because a second text-decoration would replace the
    // first in CSS and be a duplicate attribute in XML.
    if (font.underline && font.strikeOut)
        out += styleForm ? u" text-decoration:line-through underline;" : u" text-decoration=\"line-through underline\"";
    else if (font.underline)
        out += styleForm ? u" text-decoration:underline;" : u" text-decoration=\"underline\"";
    else if (font.strikeOut)
        out += styleForm ? u" text-decoration:line-through;" : u" text-decoration=\"line-through\"";
}

}  // namespace tabra::svg
