#pragma once
// The table-cell properties of a style: background, borders, wrapping, shrinking, rotation,
// protection and vertical alignment, with colours and lines already in the document's pools.
#include <cstdint>
#include <string>

#include "core/Numeric.h"
#include "import/ods/styles/BorderLines.h"

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::ods {

class StyleConversion;

struct OdsCellPropertyAttributes {
    std::u16string backgroundColor;  // fo:background-color
    OdsBorderAttributes borders;
    std::u16string wrapOption;       // fo:wrap-option
    std::u16string cellProtect;      // style:cell-protect
    std::u16string rotationAlign;    // style:rotation-align
    std::u16string rotationAngle;    // style:rotation-angle
    std::u16string shrinkToFit;      // style:shrink-to-fit
    std::u16string textAlignSource;  // style:text-align-source
    std::u16string verticalAlign;    // style:vertical-align
};

enum class OdsTextAlignSource : int32_t { Fix = 0, ValueType = 1, NotGiven = 2 };

struct OdsCellProperties {
    OdsBorderSides borders;
    bool rotationAlignGiven = false;
    int32_t rotationAlign = -1;  // a stored vertical alignment: top, centre (6) or bottom
    core::Numeric rotationAngle;  // degrees, 0 when not given
    bool wrap = false;
    bool shrinkToFit = false;
    bool isProtected = false;
    int32_t verticalAlign = -1;  // a stored vertical alignment
    int32_t backColor = kNoIndex;
    OdsTextAlignSource textAlignSource = OdsTextAlignSource::NotGiven;
};

OdsCellPropertyAttributes readCellProperties(excel::XmlPartReader& part);
// Raises the wrong-format error for a value outside the lists of rotation-align, shrink-to-fit,
// text-align-source, vertical-align and wrap-option; an empty one is never an error.
OdsCellProperties convertCellProperties(const OdsCellPropertyAttributes& attributes, StyleConversion& conversion);

// The pool index of a background colour text: none for an empty one and "transparent".
int32_t backgroundColorIndex(const std::u16string& text, StyleConversion& conversion);

}  // namespace tabra::ods
