#pragma once
// The cell properties a cell format gives inside "w:tcPr", after the width and the merging:
// borders, shading, margins, text direction and vertical alignment.
#include <cstdint>

namespace tabra {

class CellFormat;
class DocxXmlPart;
struct ITabraDocument;
struct ZoomScale;

// "w:tcBorders" with the sides the format draws, top, left, bottom, right; nothing when it has
// no border property.
void writeCellBorders(DocxXmlPart& part, ITabraDocument& document, const CellFormat& format);
// "w:shd" from the pattern, the pattern colour and the back colour.
void writeCellShading(DocxXmlPart& part, ITabraDocument& document, const CellFormat& format);
// "w:tcMar" with the indent on the side the text is aligned to; nothing without an indent or for
// text aligned to neither side.
void writeCellMargins(DocxXmlPart& part, const CellFormat& format, const ZoomScale& metrics);
// "w:textDirection", then "w:vAlign" (left out for a cell that shows a picture).
void writeCellDirectionAndAlignment(DocxXmlPart& part, const CellFormat& format);

}  // namespace tabra
