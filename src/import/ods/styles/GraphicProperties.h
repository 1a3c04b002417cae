#pragma once
// The graphic properties of a drawing's style: its fill (a colour, a hatch pattern, a gradient's
// colour), its outline (a line of the drawing line kinds) and the alignment of its text area.
#include <cstdint>
#include <string>

#include "import/ods/styles/StyleConversion.h"

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::ods {

class OdsStyleTables;

struct OdsGraphicPropertyAttributes {
    std::u16string fill;                   // draw:fill
    std::u16string fillColor;              // draw:fill-color
    std::u16string fillGradientName;       // draw:fill-gradient-name
    std::u16string stroke;                 // draw:stroke
    std::u16string strokeDash;             // draw:stroke-dash
    std::u16string strokeWidth;            // svg:stroke-width
    std::u16string strokeColor;            // svg:stroke-color
    std::u16string fillHatchName;          // draw:fill-hatch-name
    std::u16string fillHatchSolid;         // draw:fill-hatch-solid
    std::u16string textAreaHorizontalAlign;  // draw:textarea-horizontal-align
    std::u16string textAreaVerticalAlign;    // draw:textarea-vertical-align
};

// The kinds of drawing outlines.
enum DrawingLineKind : uint32_t {
    kDrawingLineNone = 0,
    kDrawingLineSolid = 1,
    kDrawingLineDashed = 2,
    kDrawingLineDotted = 3,
    kDrawingLineDashDotted = 4,
    kDrawingLineDashDottedDotted = 5,
};

// Fill codes beside the fill patterns 1 to 17.
inline constexpr int32_t kSolidFill = 0;
inline constexpr int32_t kNoFill = -1;
inline constexpr int32_t kFillNotGiven = 18;

struct OdsGraphicProperties {
    int32_t fillColor = kNoIndex;
    int32_t hatchColor = kNoIndex;
    int32_t fill = kFillNotGiven;  // kSolidFill, kNoFill, a hatch pattern, or kFillNotGiven
    int32_t line = kNoIndex;       // the outline, always made
    int32_t lineColor = kNoIndex;
    int32_t textHorizontalAlign = -1;  // 0 left, 2 right, 6 centre
    int32_t textVerticalAlign = -1;    // 0 top, 8 bottom, 24 middle
};

OdsGraphicPropertyAttributes readGraphicProperties(excel::XmlPartReader& part);
// The hatches, gradients and dashes named are those of the tables read so far. Raises the
// wrong-format error for a hatch style other than single, double and triple and for a text-area
// alignment outside its list; a definition that is not there is no error.
OdsGraphicProperties convertGraphicProperties(const OdsGraphicPropertyAttributes& attributes, const OdsStyleTables& tables,
                                              StyleConversion& conversion);

}  // namespace tabra::ods
