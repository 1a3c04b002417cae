/*
 * Reads style elements into plain records by walking the XML reader forward once. Each element
 * reader takes the attributes first, then either skips the element or passes its children to
 * forEachChild, and nested readers do the same one level down. The shared rule is the reader's
 * position: whoever handles a child must leave the reader on that child's end, or the loop above
 * would take the wrong end tag for its own. Texts that do not parse become empty optionals or
 * fallbacks instead of errors.
 */
#include "model/excel/ExcelStyleReading.h"

#include <utility>

namespace tabra::excel {

using xml2::IXmlReader;

// Keeps an absent attribute apart from an empty one: the first gives none, the second an empty
// string. readColor depends on this, since an empty rgb still counts as given.
std::optional<std::u16string> styleAttribute(IXmlReader& reader, std::u16string_view name)
{
    std::u16string value;
    if (!reader.getAttribute(name, value)) return std::nullopt;
    return value;
}

// The counterpart of parsedStyleNumber for doubles, whose from_chars takes no number base.
std::optional<double> parsedStyleDouble(const std::optional<std::u16string>& text)
{
    if (!text) return std::nullopt;
    const std::string ascii = core::utf16_to_utf8(*text);
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // The end check refuses trailing text, so "11pt" gives none and not 11.
    if (error != std::errc() || end != ascii.data() + ascii.size()) return std::nullopt;
    return value;
}

// The match is case-sensitive, and any text outside the four known ones gives the fallback, just
// as a missing attribute does.
bool styleFlag(IXmlReader& reader, std::u16string_view name, bool fallback)
{
    const std::optional<std::u16string> text = styleAttribute(reader, name);
    if (!text) return fallback;
    if (*text == u"1" || *text == u"true") return true;
    if (*text == u"0" || *text == u"false") return false;
    return fallback;
}

StyleColor readColor(IXmlReader& reader)
{
    StyleColor color;
    const std::optional<std::u16string> rgb = styleAttribute(reader, u"rgb");
    const std::optional<std::u16string> theme = styleAttribute(reader, u"theme");
    const std::optional<std::u16string> indexed = styleAttribute(reader, u"indexed");
    // A given rgb decides alone: when it is malformed the colour is None, and theme and indexed
    // are not tried. A theme that is no number does fall through to indexed.
    if (rgb) {
        const auto argb = parsedStyleNumber<uint32_t>(rgb, 16);
        const bool wellFormed = argb && (rgb->size() == 6 || rgb->size() == 8);
        color.kind = wellFormed ? StyleColor::Kind::Argb : StyleColor::Kind::None;
        // Six digits carry no alpha and are made opaque: "FF0000" becomes 0xFFFF0000. Eight digits
        // keep the alpha they give.
        color.value = wellFormed ? (rgb->size() == 6 ? *argb | 0xFF000000u : *argb) : 0;
    } else if (const auto slot = parsedStyleNumber<int64_t>(theme)) {
        // The number is parsed as signed so that "-1" is read and lands in None; an unsigned parse
        // would refuse it and leave the colour Automatic.
        color.kind = *slot >= 0 && *slot < kThemeColorCount ? StyleColor::Kind::Theme : StyleColor::Kind::None;
        color.value = color.kind == StyleColor::Kind::Theme ? static_cast<uint32_t>(*slot) : 0;
    } else if (const auto index = parsedStyleNumber<int64_t>(indexed)) {
        color.kind = *index >= 0 && *index < kIndexedColorCount ? StyleColor::Kind::Indexed : StyleColor::Kind::None;
        color.value = color.kind == StyleColor::Kind::Indexed ? static_cast<uint32_t>(*index) : 0;
    }
    color.tint = parsedStyleDouble(styleAttribute(reader, u"tint")).value_or(0);
    // Must follow the last attribute read, since it moves the reader off the element's start.
    reader.skip();
    return color;
}

DifferentialFont readFont(IXmlReader& reader)
{
    DifferentialFont font;
    forEachChild(reader, [&](const std::u16string& name) {
        if (name == u"b")
            font.bold = styleFlag(reader, u"val", true);
        else if (name == u"i")
            font.italic = styleFlag(reader, u"val", true);
        else if (name == u"strike")
            font.strike = styleFlag(reader, u"val", true);
        else if (name == u"u")
            font.underline = styleAttribute(reader, u"val").value_or(u"single");
        else if (name == u"name" || name == u"rFont")
            font.name = styleAttribute(reader, u"val").value_or(u"");
        else if (name == u"charset")
            font.charset = parsedStyleNumber<uint8_t>(styleAttribute(reader, u"val"));
        else if (name == u"family")
            font.family = parsedStyleNumber<uint8_t>(styleAttribute(reader, u"val"));
        else if (name == u"sz")
            font.size = parsedStyleDouble(styleAttribute(reader, u"val"));
        else if (name == u"color") {
            font.color = readColor(reader);
            // readColor has already moved to the child's end, so the skip() shared by the other
            // branches must not run again.
            return;
        }
        reader.skip();
    });
    // An element without "val" was read as "single"; clearing "none" leaves the empty text as the
    // one form of no underline.
    if (font.underline == u"none") font.underline.clear();
    return font;
}

namespace {

// The colour of the first stop of the gradientFill the reader stands on; the other stops and the
// gradient's geometry are passed over.
void readGradientStart(IXmlReader& reader, DifferentialFill& fill)
{
    bool first = true;
    forEachChild(reader, [&](const std::u16string& name) {
        if (name != u"stop" || !first) return reader.skip();
        // Set before the stop's children are read, so a first stop without a colour leaves
        // gradientStart empty and the second stop does not take its place.
        first = false;
        forEachChild(reader, [&](const std::u16string& part) {
            if (part == u"color")
                fill.gradientStart = readColor(reader);
            else
                reader.skip();
        });
    });
}

}  // namespace

DifferentialFill readFill(IXmlReader& reader)
{
    DifferentialFill fill;
    forEachChild(reader, [&](const std::u16string& name) {
        // A gradient leaves patternType empty; users of the record recognise it by gradientStart.
        if (name == u"gradientFill") return readGradientStart(reader, fill);
        if (name != u"patternFill") return reader.skip();
        fill.patternType = styleAttribute(reader, u"patternType").value_or(u"");
        forEachChild(reader, [&](const std::u16string& part) {
            if (part == u"fgColor")
                fill.foreground = readColor(reader);
            else if (part == u"bgColor")
                fill.background = readColor(reader);
            else
                reader.skip();
        });
    });
    return fill;
}

DifferentialBorder readBorder(IXmlReader& reader)
{
    DifferentialBorder border;
    forEachChild(reader, [&](const std::u16string& name) {
        BorderEdge edge;
        // The style has to be taken before the children are walked, while the reader is still on
        // the edge's start.
        edge.style = styleAttribute(reader, u"style").value_or(u"");
        forEachChild(reader, [&](const std::u16string& part) {
            if (part == u"color")
                edge.color = readColor(reader);
            else
                reader.skip();
        });
        // Every child counts as an edge, whatever its name, even one with neither style nor
        // colour. A repeated name replaces the earlier edge.
        border.insert_or_assign(name, std::move(edge));
    });
    return border;
}

DifferentialNumberFormat readDifferentialNumberFormat(IXmlReader& reader)
{
    // Braced initialisers are evaluated left to right, and both attributes are read before skip()
    // leaves the start.
    DifferentialNumberFormat format{styleAttribute(reader, u"numFmtId").value_or(u""), styleAttribute(reader, u"formatCode").value_or(u"")};
    reader.skip();
    return format;
}

// A part that is present but empty still sets its optional, to a record of defaults, which keeps
// it distinct from a part that is absent. The part readers end on the child's end, so only unknown
// children need skip().
DifferentialFormat readDifferentialFormat(IXmlReader& reader)
{
    DifferentialFormat format;
    forEachChild(reader, [&](const std::u16string& name) {
        if (name == u"font")
            format.font = readFont(reader);
        else if (name == u"fill")
            format.fill = readFill(reader);
        else if (name == u"border")
            format.border = readBorder(reader);
        else if (name == u"numFmt")
            format.numberFormat = readDifferentialNumberFormat(reader);
        else
            reader.skip();
    });
    return format;
}

}  // namespace tabra::excel
