#pragma once
// Readers of the elements of an XLSX styles part (colours, fonts, fills, borders, differential
// formats), each given the XML reader on the element's start and leaving it on the element's end.
// Children and attributes they do not know are passed over; errors of the reader pass.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "core/Utf.h"
#include "model/excel/ExcelStyleRecords.h"
#include "xml2/XmlReader.h"

namespace tabra::excel {

// Calls visit(localName) for every child element of the element the reader stands on (at its
// start), until that element's end; visit leaves the reader on the child's end (skip() when it
// reads nothing of the child). Text and other nodes are passed over.
template <class Visit>
void forEachChild(xml2::IXmlReader& reader, Visit&& visit)
{
    while (reader.next()) {
        const xml2::XmlNodeType type = reader.nodeType();
        if (type == xml2::XmlNodeType::EndElement) return;
        if (type == xml2::XmlNodeType::StartElement) visit(std::u16string(reader.localName()));
    }
}

std::optional<std::u16string> styleAttribute(xml2::IXmlReader& reader, std::u16string_view name);

// The whole text as a number; none for no text or one that is not wholly a number.
template <class Number>
std::optional<Number> parsedStyleNumber(const std::optional<std::u16string>& text, int base = 10)
{
    if (!text) return std::nullopt;
    const std::string ascii = core::utf16_to_utf8(*text);
    Number value{};
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, base);
    if (error != std::errc() || end != ascii.data() + ascii.size()) return std::nullopt;
    return value;
}

std::optional<double> parsedStyleDouble(const std::optional<std::u16string>& text);

// A boolean attribute of the style model: "1" and "true" are true, "0" and "false" false.
bool styleFlag(xml2::IXmlReader& reader, std::u16string_view name, bool fallback);

// rgb (AARRGGBB or RRGGBB, either case), theme (0 to 11) or indexed (0 to 65), with tint. An rgb
// text of other digits or length, and a theme or index number outside those ranges, give
// Kind::None; a theme or index that is no number, auto="1" or no text the automatic colour.
StyleColor readColor(xml2::IXmlReader& reader);
// A font element, or the run properties ("rPr") of a rich text, whose face is "rFont". Flags:
// "b", "i", "strike" are set when present without "val" or with a true "val"; "u" is an
// underline for any "val" but "none". A character set or family outside 0 to 255 is none.
DifferentialFont readFont(xml2::IXmlReader& reader);
// A patternFill, or a gradientFill of which the first stop's colour is kept.
DifferentialFill readFill(xml2::IXmlReader& reader);
DifferentialBorder readBorder(xml2::IXmlReader& reader);
// A numFmt element: its numFmtId and formatCode texts, empty when absent.
DifferentialNumberFormat readDifferentialNumberFormat(xml2::IXmlReader& reader);
DifferentialFormat readDifferentialFormat(xml2::IXmlReader& reader);

}  // namespace tabra::excel
