/*
 * Reads the font, colour, line, rotation and margin attributes of a text-properties element and
 * converts them into a text record. The reader copies everything as text before it leaves the
 * element; the converter then fills the record, sending colours through the conversion. Attributes
 * that are absent mostly leave the record's initial values in place.
 */
#include "import/ods/styles/TextProperties.h"

#include <optional>

#include "core/Font.h"
#include "import/ods/styles/CellProperties.h"
#include "import/ods/styles/StyleValues.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::ods {

namespace {

// Only the presence of a line is kept: "solid" and "wave" both give true, and a missing attribute
// counts as "none".
bool linesText(const std::u16string& style) { return !style.empty() && style != u"none"; }

// An absent or normal weight is 0, not a numeric weight. "600" gives 600, and a word without a
// leading number, such as "bolder", gives 0 as well.
core::Numeric weightOf(const std::u16string& weight)
{
    if (weight.empty() || weight == u"normal") return {};
    if (weight == u"bold") return core::Numeric(core::kBoldFontWeight);
    return leadingNumber(weight);
}

}  // namespace

OdsTextPropertyAttributes readTextProperties(excel::XmlPartReader& part)
{
    OdsTextPropertyAttributes attributes;
    attributes.backgroundColor = part.attribute(u"fo:background-color");
    attributes.color = part.attribute(u"fo:color");
    attributes.fontFamily = part.attribute(u"fo:font-family");
    attributes.fontSize = part.attribute(u"fo:font-size");
    attributes.fontStyle = part.attribute(u"fo:font-style");
    attributes.fontWeight = part.attribute(u"fo:font-weight");
    attributes.fontName = part.attribute(u"style:font-name");
    attributes.lineThroughStyle = part.attribute(u"style:text-line-through-style");
    attributes.rotationAngle = part.attribute(u"style:text-rotation-angle");
    attributes.underlineStyle = part.attribute(u"style:text-underline-style");
    // The margins sit on the same element, so they too must be read before the skip.
    attributes.margins = readMarginAttributes(part);
    part.skip();
    return attributes;
}

OdsTextProperties convertTextProperties(const OdsTextPropertyAttributes& attributes, StyleConversion& conversion)
{
    OdsTextProperties properties;
    properties.backColor = backgroundColorIndex(attributes.backgroundColor, conversion);
    properties.strikeThrough = linesText(attributes.lineThroughStyle);
    properties.underline = linesText(attributes.underlineStyle);
    properties.fontName = attributes.fontName;
    properties.fontFamily = attributes.fontFamily;
    // A size that is missing or does not parse keeps the record's initial size.
    if (const std::optional<core::Numeric> size = parseStyleLength(attributes.fontSize)) properties.fontSize = pointSize(*size);
    properties.fontWeight = weightOf(attributes.fontWeight);
    properties.italic = attributes.fontStyle == u"italic";
    // Without this test an absent colour would be handed to the conversion as an empty text.
    if (!attributes.color.empty()) properties.textColor = conversion.addColor(attributes.color);
    // An explicit "0" is assigned, while a missing angle leaves the field untouched.
    if (!attributes.rotationAngle.empty()) properties.rotationAngle = leadingNumber(attributes.rotationAngle);
    properties.indent = indentOfMargins(attributes.margins, conversion);
    return properties;
}

}  // namespace tabra::ods
