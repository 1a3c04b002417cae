/*
 * Carries the cell properties of a style from attribute texts to typed values in two steps. The
 * texts are copied while the reader stands on the element; the conversion then needs just those
 * texts and the pools of the StyleConversion. Absent attributes keep the defaults of
 * OdsCellProperties, while most enumerated words are checked strictly and raise an error when
 * unknown.
 */
#include "import/ods/styles/CellProperties.h"

#include "import/ods/styles/StyleConversion.h"
#include "import/ods/styles/StyleErrors.h"
#include "import/ods/styles/StyleValues.h"
#include "model/excel/XmlPartReader.h"
#include "model/format/AlignmentCodes.h"

namespace tabra::ods {

namespace {

// Vertical alignments as the records keep them.
constexpr int32_t kTop = static_cast<int32_t>(kAlignTop);
constexpr int32_t kBottom = static_cast<int32_t>(kAlignBottom);
constexpr int32_t kMiddle = static_cast<int32_t>(kAlignMiddle);
// The rotation's centre, stored as the horizontal centre is.
constexpr int32_t kRotationCenter = kAlignCenter;

// The centre takes the code of the horizontal centre and not kMiddle, so the result can't be
// compared with verticalAlignCode's for that word. An empty text would raise here; the caller
// filters it out first.
int32_t rotationAlignCode(const std::u16string& value)
{
    if (value == u"top") return kTop;
    if (value == u"center") return kRotationCenter;
    if (value == u"bottom") return kBottom;
    raiseUnknownStyleValue(u"style:rotation-align", value);
}

// True or false for the two words; the error for any other.
bool booleanWord(std::u16string_view attribute, const std::u16string& value, std::u16string_view yes, std::u16string_view no)
{
    if (value == yes) return true;
    if (value == no) return false;
    raiseUnknownStyleValue(attribute, value);
}

// Keeps an absent attribute apart from an explicit "value-type", which a plain bool could not do.
OdsTextAlignSource textAlignSource(const std::u16string& value)
{
    if (value.empty()) return OdsTextAlignSource::NotGiven;
    return booleanWord(u"style:text-align-source", value, u"fix", u"value-type") ? OdsTextAlignSource::Fix
                                                                                 : OdsTextAlignSource::ValueType;
}

int32_t verticalAlignCode(const std::u16string& value)
{
    // An explicit "automatic" ends as the same -1 as an absent attribute, so later code can't tell
    // the two apart.
    if (value.empty() || value == u"automatic") return -1;
    if (value == u"bottom") return kBottom;
    if (value == u"middle") return kMiddle;
    if (value == u"top") return kTop;
    raiseUnknownStyleValue(u"style:vertical-align", value);
}

}  // namespace

OdsCellPropertyAttributes readCellProperties(excel::XmlPartReader& part)
{
    OdsCellPropertyAttributes attributes;
    attributes.backgroundColor = part.attribute(u"fo:background-color");
    attributes.borders = readBorderAttributes(part);
    attributes.wrapOption = part.attribute(u"fo:wrap-option");
    attributes.cellProtect = part.attribute(u"style:cell-protect");
    attributes.rotationAlign = part.attribute(u"style:rotation-align");
    attributes.rotationAngle = part.attribute(u"style:rotation-angle");
    attributes.shrinkToFit = part.attribute(u"style:shrink-to-fit");
    attributes.textAlignSource = part.attribute(u"style:text-align-source");
    attributes.verticalAlign = part.attribute(u"style:vertical-align");
    // The attributes have to be copied before this call moves the reader on.
    part.skip();
    return attributes;
}

int32_t backgroundColorIndex(const std::u16string& text, StyleConversion& conversion)
{
    return text.empty() || text == u"transparent" ? kNoIndex : conversion.addColor(text);
}

OdsCellProperties convertCellProperties(const OdsCellPropertyAttributes& attributes, StyleConversion& conversion)
{
    OdsCellProperties properties;
    // The background colour enters the pool before the words below are checked, so an error raised
    // there leaves it in the pool.
    properties.backColor = backgroundColorIndex(attributes.backgroundColor, conversion);
    // Unlike the strict words, other values raise nothing here: an empty or unknown text simply
    // leaves the cell unprotected.
    properties.isProtected = attributes.cellProtect == u"protected" || attributes.cellProtect == u"hidden-and-protected";
    if (!attributes.rotationAlign.empty() && attributes.rotationAlign != u"none") {
        properties.rotationAlignGiven = true;
        properties.rotationAlign = rotationAlignCode(attributes.rotationAlign);
    }
    if (!attributes.rotationAngle.empty()) properties.rotationAngle = leadingNumber(attributes.rotationAngle);
    // The test for empty text is needed because booleanWord raises for anything but its two words,
    // the empty text included.
    if (!attributes.shrinkToFit.empty())
        properties.shrinkToFit = booleanWord(u"style:shrink-to-fit", attributes.shrinkToFit, u"true", u"false");
    properties.textAlignSource = textAlignSource(attributes.textAlignSource);
    properties.verticalAlign = verticalAlignCode(attributes.verticalAlign);
    if (!attributes.wrapOption.empty())
        properties.wrap = booleanWord(u"fo:wrap-option", attributes.wrapOption, u"wrap", u"no-wrap");
    // Converted last, so a bad word above raises before a border line or border colour is added.
    properties.borders = convertBorders(attributes.borders, conversion);
    return properties;
}

}  // namespace tabra::ods
