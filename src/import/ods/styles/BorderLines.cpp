/*
 * Turns border texts into pool indexes in two stages: the attribute texts are first copied from
 * the reader, and converted later without it. On conversion each side's text is split at its
 * blanks, the style word is matched against a fixed list, and the resulting line goes into the
 * pools of the StyleConversion passed in. A side without text, or with an unlisted style word,
 * ends with neither index.
 */
#include "import/ods/styles/BorderLines.h"

#include <optional>

#include "core/Line.h"
#include "import/ods/styles/StyleValues.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::ods {

namespace {

int32_t kindOfStyleWord(std::u16string_view word)
{
    struct Kind {
        std::u16string_view word;
        int32_t kind;
    };
    // A listed word can give kind 0, as "hidden" does, and still make a line; an unlisted one
    // gives -1 and makes none.
    static constexpr Kind kKinds[] = {
        {u"solid", kCellLineSolid},       {u"double", kCellLineDouble}, {u"dotted", kCellLineThinDashed},
        {u"dashed", kCellLineLargeDashed}, {u"groove", kCellLineSolid}, {u"ridge", kCellLineSolid},
        {u"inset", kCellLineSolid},       {u"outset", kCellLineSolid},  {u"hidden", kCellLineNone},
    };
    for (const Kind& known : kKinds)
        if (known.word == word) return known.kind;
    return -1;
}

OdsSideLine sideLine(const std::u16string& text, StyleConversion& conversion)
{
    if (text.empty()) return {};
    const OdsBorderLine border = parseBorderLine(text, conversion);
    // Must come before the cast below, which would turn -1 into 4294967295.
    if (border.kind < 0) return {};
    return {conversion.addLine(static_cast<uint32_t>(border.kind), border.width, core::kDefaultLineStyleClass), border.color};
}

}  // namespace

OdsBorderAttributes readBorderAttributes(excel::XmlPartReader& part)
{
    return {part.attribute(u"fo:border"), part.attribute(u"fo:border-bottom"), part.attribute(u"fo:border-left"),
            part.attribute(u"fo:border-right"), part.attribute(u"fo:border-top")};
}

OdsBorderLine parseBorderLine(std::u16string_view text, StyleConversion& conversion)
{
    OdsBorderLine border;
    if (text == u"none") {
        border.kind = kCellLineNone;
        return border;
    }
    const size_t first = text.find(u' ');
    const size_t second = first == std::u16string_view::npos ? first : text.find(u' ', first + 1);
    if (const std::optional<core::Numeric> width = parseStyleLength(text.substr(0, first))) border.width = lineWidth(*width);
    // With no second blank the count runs past the end and substr cuts it there, so "1pt solid"
    // still yields "solid".
    if (first != std::u16string_view::npos) border.kind = kindOfStyleWord(text.substr(first + 1, second - (first + 1)));
    // A value of width and style alone names no colour.
    if (first == std::u16string_view::npos) border.color = conversion.addColor(text);
    else if (second != std::u16string_view::npos) border.color = conversion.addColor(text.substr(second + 1));
    return border;
}

OdsBorderSides convertBorders(const OdsBorderAttributes& attributes, StyleConversion& conversion)
{
    OdsBorderSides sides;
    // fo:border stays a separate entry beside the four sides; it is not spread over them here.
    sides.all = sideLine(attributes.all, conversion);
    sides.bottom = sideLine(attributes.bottom, conversion);
    sides.left = sideLine(attributes.left, conversion);
    sides.right = sideLine(attributes.right, conversion);
    sides.top = sideLine(attributes.top, conversion);
    return sides;
}

}  // namespace tabra::ods
