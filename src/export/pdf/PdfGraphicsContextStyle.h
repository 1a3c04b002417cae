#pragma once
// How the PDF graphics context turns pens and brushes into content-stream operator text: colours
// (with a named graphics state for a colour that is not opaque), line widths, caps, joins and dash
// arrays. Lengths come in device units and are written in points.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "export/pdf/PdfContentNumbers.h"
#include "layout/graphics/IGraphicsContext.h"

namespace tabra::pdf {

// Points in one device unit.
inline constexpr double kPointsPerUnit = 0.12;
// A dash unit is the pen width divided by this.
inline constexpr float kDashUnitDivisor = 6.25f;
// Numbers beyond this magnitude are written as this magnitude: content-stream reals stay in the
// range readers accept.
inline constexpr double kMaxContentNumber = 1e9;

// The name of the graphics state that sets an alpha from 0 to 1, registered where the content
// goes; empty where the output allows no transparency (the colour is then drawn opaque).
using AlphaNamer = std::function<std::string(double alpha)>;

// The state a drawing call paints with, built afresh from its pen or brush.
struct PdfPaintStyle {
    float width = 1;  // device units
    std::string strokeColor;
    std::string fillColor;
    std::string cap;
    std::string join;
    std::string dash;
    uint32_t strokeRgb = 0;  // 0x00BBGGRR
    uint32_t fillRgb = 0;
};

// formatNumber of v; NaN as 0, a huge or infinite value cut to kMaxContentNumber.
std::string contentNumber(double v);
// The name of the graphics state for alpha: "a" and the whole percentage below 1, else "a100".
std::string alphaStateName(double alpha);
// Red, green and blue of an ARGB colour, each over 255 with "%.2f" and a blank after it.
std::string colorText(uint32_t argb);
// 0x00BBGGRR of an ARGB colour.
uint32_t rgbValue(uint32_t argb);
// " [lengths] phase d" for dash lengths in dash units of a pen width (device units); extended caps
// (round and square) lengthen every gap by one unit. A pattern readers would refuse (a unit or
// length that is not finite or negative, or nothing but zeros) gives the solid array.
std::string dashText(const std::vector<float>& lengths, float width, float phase, bool extendedCaps);

// The stroke colour, width, cap, join and dash of a pen.
PdfPaintStyle lineStyle(const GraphicsPen& pen, const AlphaNamer& alphaName);
// The fill colour of a brush: a solid brush's colour, a hatch's clear colour, else opaque black.
PdfPaintStyle brushStyle(IGraphicsBrush& brush, const AlphaNamer& alphaName);
// The operator text of a style: the fill or stroke colour unless omitted, the width times scale in
// points (left out when 0), cap, join, dash and a blank.
std::string penText(const PdfPaintStyle& style, bool useFillColor, float scale, bool omitColor);

}  // namespace tabra::pdf
