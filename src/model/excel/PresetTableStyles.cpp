#include "model/excel/PresetTableStyles.h"

#include <charconv>
#include <string>
#include <utility>

#include "core/Exception.h"
#include "core/Utf.h"
#include "xml2/XmlReader.h"

namespace tabra::excel {

const PresetTableStyle* PresetTableStyles::find(std::u16string_view name) const
{
    auto found = styles_.find(name);
    return found == styles_.end() ? nullptr : &found->second;
}

void PresetTableStyles::put(std::u16string name, PresetTableStyle style)
{
    styles_.insert_or_assign(std::move(name), std::move(style));
}

namespace {

using xml2::IXmlReader;
using xml2::XmlNodeType;

// Calls visit(localName) for every child element of the element the reader stands on (at its
// start), until that element's end; visit leaves the reader on the child's end (skip() when it
// reads nothing of the child). Text and other nodes are passed over.
template <class Visit>
void forEachChild(IXmlReader& reader, Visit&& visit)
{
    while (reader.next()) {
        const XmlNodeType type = reader.nodeType();
        if (type == XmlNodeType::EndElement) return;
        if (type == XmlNodeType::StartElement) visit(std::u16string(reader.localName()));
    }
}

std::optional<std::u16string> attribute(IXmlReader& reader, std::u16string_view name)
{
    std::u16string value;
    if (!reader.getAttribute(name, value)) return std::nullopt;
    return value;
}

template <class Number>
std::optional<Number> parsed(const std::optional<std::u16string>& text, int base = 10)
{
    if (!text) return std::nullopt;
    const std::string ascii = core::utf16_to_utf8(*text);
    Number value{};
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, base);
    if (error != std::errc() || end != ascii.data() + ascii.size()) return std::nullopt;
    return value;
}

std::optional<double> parsedDouble(const std::optional<std::u16string>& text)
{
    if (!text) return std::nullopt;
    const std::string ascii = core::utf16_to_utf8(*text);
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size()) return std::nullopt;
    return value;
}

// A boolean attribute of the style model: "1" and "true" are true, "0" and "false" false.
bool flag(IXmlReader& reader, std::u16string_view name, bool fallback)
{
    const std::optional<std::u16string> text = attribute(reader, name);
    if (!text) return fallback;
    if (*text == u"1" || *text == u"true") return true;
    if (*text == u"0" || *text == u"false") return false;
    return fallback;
}

StyleColor readColor(IXmlReader& reader)
{
    StyleColor color;
    if (auto argb = parsed<uint32_t>(attribute(reader, u"rgb"), 16)) {
        color.kind = StyleColor::Kind::Argb;
        color.value = *argb;
    } else if (auto theme = parsed<uint32_t>(attribute(reader, u"theme"))) {
        color.kind = StyleColor::Kind::Theme;
        color.value = *theme;
    } else if (auto index = parsed<uint32_t>(attribute(reader, u"indexed"))) {
        color.kind = StyleColor::Kind::Indexed;
        color.value = *index;
    }
    color.tint = parsedDouble(attribute(reader, u"tint")).value_or(0);
    reader.skip();
    return color;
}

DifferentialFont readFont(IXmlReader& reader)
{
    DifferentialFont font;
    forEachChild(reader, [&](const std::u16string& name) {
        if (name == u"b")
            font.bold = flag(reader, u"val", true);
        else if (name == u"i")
            font.italic = flag(reader, u"val", true);
        else if (name == u"strike")
            font.strike = flag(reader, u"val", true);
        else if (name == u"u")
            font.underline = attribute(reader, u"val").value_or(u"single");
        else if (name == u"color") {
            font.color = readColor(reader);
            return;
        }
        reader.skip();
    });
    return font;
}

DifferentialFill readFill(IXmlReader& reader)
{
    DifferentialFill fill;
    forEachChild(reader, [&](const std::u16string& name) {
        if (name != u"patternFill") return reader.skip();
        fill.patternType = attribute(reader, u"patternType").value_or(u"");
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
        edge.style = attribute(reader, u"style").value_or(u"");
        forEachChild(reader, [&](const std::u16string& part) {
            if (part == u"color")
                edge.color = readColor(reader);
            else
                reader.skip();
        });
        border.insert_or_assign(name, std::move(edge));
    });
    return border;
}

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
        else
            reader.skip();
    });
    return format;
}

void checkPartCount(size_t count, std::u16string_view styleName)
{
    if (count >= kMaxPresetStyleParts)
        throw core::IllegalArgumentException(u"style", u"tabra", u"PresetTableStyles",
                                             u"the preset table style \"" + std::u16string(styleName) +
                                                 u"\" has more than " +
                                                 core::utf8_to_utf16(std::to_string(kMaxPresetStyleParts)) +
                                                 u" parts");
}

void readTableStyle(IXmlReader& reader, TableStyle& style, std::u16string_view styleName)
{
    style.name = attribute(reader, u"name").value_or(std::u16string(styleName));
    style.pivot = flag(reader, u"pivot", true);
    style.table = flag(reader, u"table", true);
    forEachChild(reader, [&](const std::u16string& name) {
        if (name == u"tableStyleElement") {
            checkPartCount(style.elements.size(), styleName);
            TableStyleElement element;
            element.type = attribute(reader, u"type").value_or(u"");
            element.dxfId = parsed<uint32_t>(attribute(reader, u"dxfId"));
            element.size = parsed<uint32_t>(attribute(reader, u"size")).value_or(1);
            style.elements.push_back(std::move(element));
        }
        reader.skip();
    });
}

}  // namespace

void readPresetTableStyles(PresetTableStyle& style, std::u16string_view nameOnNode, IXmlReader& reader)
{
    // The name may be a view of the reader's node, which moves on.
    const std::u16string styleName(nameOnNode);
    forEachChild(reader, [&](const std::u16string& name) {
        if (name == u"dxfs") {
            forEachChild(reader, [&](const std::u16string& child) {
                if (child != u"dxf") return reader.skip();
                checkPartCount(style.dxfs.size(), styleName);
                style.dxfs.push_back(readDifferentialFormat(reader));
            });
        } else if (name == u"tableStyles") {
            forEachChild(reader, [&](const std::u16string& child) {
                if (child != u"tableStyle") return reader.skip();
                readTableStyle(reader, style.tableStyle, styleName);
            });
        } else {
            reader.skip();
        }
    });
}

}  // namespace tabra::excel
