#pragma once
// Reading the anchors of a worksheet's drawing part with the shapes, pictures and groups they hold.
#include <optional>

#include "import/xlsx/drawing/DrawingRecords.h"

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::xlsx {

// The deepest nesting of groups; a deeper one makes the part a wrong one.
inline constexpr int kMaxGroupDepth = 64;

// On the start of a "twoCellAnchor", "oneCellAnchor" or "absoluteAnchor": the anchor, the reader
// then on its end. Of an mc:AlternateContent the first branch that holds an object is read.
AnchoredDrawing readAnchor(excel::XmlPartReader& part);

// On the start of an element that holds a colour (solidFill, fgClr, a style reference ...).
excel::ColorChoice readColorChoice(excel::XmlPartReader& part);

}  // namespace tabra::xlsx
