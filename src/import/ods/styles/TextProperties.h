#pragma once
// The text properties of a style: the font (face, size, weight, slant, underline, strike-out),
// the text and background colours, a rotation and an indent.
#include <cstdint>
#include <string>

#include "core/Numeric.h"
#include "import/ods/styles/ParagraphProperties.h"
#include "import/ods/styles/StyleConversion.h"

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::ods {

struct OdsTextPropertyAttributes {
    std::u16string backgroundColor;         // fo:background-color
    std::u16string color;                   // fo:color
    std::u16string fontFamily;              // fo:font-family
    std::u16string fontSize;                // fo:font-size
    std::u16string fontStyle;               // fo:font-style
    std::u16string fontWeight;              // fo:font-weight
    std::u16string fontName;                // style:font-name
    std::u16string lineThroughStyle;        // style:text-line-through-style
    std::u16string rotationAngle;           // style:text-rotation-angle
    std::u16string underlineStyle;          // style:text-underline-style
    OdsMarginAttributes margins;
};

struct OdsTextProperties {
    int32_t backColor = kNoIndex;
    int32_t textColor = kNoIndex;
    bool underline = false;
    bool strikeThrough = false;
    std::u16string fontName;    // wins over the family
    std::u16string fontFamily;
    core::Numeric fontSize;     // points to one decimal, 0 when not given
    core::Numeric fontWeight;   // 0 when not given
    core::Numeric rotationAngle;  // degrees, 0 when not given
    bool italic = false;
    double indent = 0;          // character widths
};

OdsTextPropertyAttributes readTextProperties(excel::XmlPartReader& part);
// Takes every value as it comes: nothing here is an error.
OdsTextProperties convertTextProperties(const OdsTextPropertyAttributes& attributes, StyleConversion& conversion);

}  // namespace tabra::ods
