/*
 * Reads the paragraph attributes of a style as texts and converts them into an alignment, a
 * background, borders and an indent. Reading touches only the element; conversion needs the
 * StyleConversion for its pools and its unit scale. Values that are not given keep neutral
 * results, which applyParagraphProperties leaves undecided.
 */
#include "import/ods/styles/ParagraphProperties.h"

#include <optional>

#include "import/ods/styles/CellProperties.h"
#include "import/ods/styles/StyleConversion.h"
#include "import/ods/styles/StyleErrors.h"
#include "import/ods/styles/StyleValues.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::ods {

namespace {

OdsTextAlign textAlignOf(const std::u16string& value)
{
    struct Word {
        std::u16string_view word;
        OdsTextAlign align;
    };
    static constexpr Word kWords[] = {{u"start", OdsTextAlign::Start}, {u"end", OdsTextAlign::End},
                                      {u"left", OdsTextAlign::Left},   {u"right", OdsTextAlign::Right},
                                      {u"center", OdsTextAlign::Center}, {u"justify", OdsTextAlign::Justify}};
    // Tested before the list, because an empty text would otherwise end in the error below.
    if (value.empty()) return OdsTextAlign::NotGiven;
    for (const Word& known : kWords)
        if (known.word == value) return known.align;
    raiseUnknownStyleValue(u"fo:text-align", value);
}

}  // namespace

OdsMarginAttributes readMarginAttributes(excel::XmlPartReader& part)
{
    // Does not skip the element, so that a caller can read further attributes from it, as
    // readParagraphProperties does.
    return {part.attribute(u"fo:margin"), part.attribute(u"fo:margin-left"), part.attribute(u"fo:margin-right")};
}

OdsParagraphPropertyAttributes readParagraphProperties(excel::XmlPartReader& part)
{
    OdsParagraphPropertyAttributes attributes;
    attributes.backgroundColor = part.attribute(u"fo:background-color");
    attributes.borders = readBorderAttributes(part);
    attributes.margins = readMarginAttributes(part);
    attributes.textAlign = part.attribute(u"fo:text-align");
    part.skip();
    return attributes;
}

double indentOfMargins(const OdsMarginAttributes& margins, const StyleConversion& conversion)
{
    for (const std::u16string* margin : {&margins.all, &margins.left, &margins.right}) {
        if (margin->empty()) continue;
        const std::optional<core::Numeric> length = parseStyleLength(*margin);
        // The first margin that is not empty settles the result, even when it is no length: a
        // fo:margin-left that cannot be parsed gives 0, and fo:margin-right is not tried.
        return length ? indentCharacters(*length, conversion.unitScale()) : 0;
    }
    return 0;
}

OdsParagraphProperties convertParagraphProperties(const OdsParagraphPropertyAttributes& attributes, StyleConversion& conversion)
{
    OdsParagraphProperties properties;
    properties.backColor = backgroundColorIndex(attributes.backgroundColor, conversion);
    properties.textAlign = textAlignOf(attributes.textAlign);
    properties.borders = convertBorders(attributes.borders, conversion);
    // An indent of 0 serves as not given, since applyParagraphProperties takes only values above
    // 0.
    properties.indent = indentOfMargins(attributes.margins, conversion);
    return properties;
}

}  // namespace tabra::ods
