#pragma once
// The paragraph properties of a style: horizontal alignment, background, borders and the indent.
#include <cstdint>
#include <string>

#include "import/ods/styles/BorderLines.h"

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::ods {

class StyleConversion;

struct OdsMarginAttributes {
    std::u16string all;    // fo:margin
    std::u16string left;   // fo:margin-left
    std::u16string right;  // fo:margin-right
};

struct OdsParagraphPropertyAttributes {
    std::u16string backgroundColor;  // fo:background-color
    OdsBorderAttributes borders;
    OdsMarginAttributes margins;
    std::u16string textAlign;  // fo:text-align
};

enum class OdsTextAlign : int32_t { Start = 0, End = 1, Left = 2, Right = 3, Center = 4, Justify = 5, NotGiven = 6 };

struct OdsParagraphProperties {
    OdsTextAlign textAlign = OdsTextAlign::NotGiven;
    OdsBorderSides borders;
    int32_t backColor = kNoIndex;
    double indent = 0;  // character widths
};

OdsMarginAttributes readMarginAttributes(excel::XmlPartReader& part);
OdsParagraphPropertyAttributes readParagraphProperties(excel::XmlPartReader& part);
// Raises the wrong-format error for a text-align outside start, end, left, right, center and
// justify; an empty one is no error.
OdsParagraphProperties convertParagraphProperties(const OdsParagraphPropertyAttributes& attributes, StyleConversion& conversion);
// The indent of the first margin given (fo:margin, then fo:margin-left, then fo:margin-right) in
// character widths of the unit scale; 0 without one.
double indentOfMargins(const OdsMarginAttributes& margins, const StyleConversion& conversion);

}  // namespace tabra::ods
