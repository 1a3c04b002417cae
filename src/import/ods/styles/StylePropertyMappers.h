#pragma once
// Laying the converted properties of one style over a working record, under its marks of decided
// properties: the table-cell, paragraph and text properties of cells and drawing texts, and the
// graphic properties of drawings. Each does nothing for an absent record.
#include <string_view>

#include "import/ods/OdsCellFormatState.h"

namespace tabra {
class CellFormat;
}

namespace tabra::ods {

struct OdsCellProperties;
struct OdsGraphicProperties;
struct OdsParagraphProperties;
struct OdsTextProperties;

// alignmentFixed: set by a style whose text-align source is "fix" (the value type then implies
// no alignment), cleared by "value-type"; shared with the paragraph properties of the same style.
void applyTableCellProperties(const OdsCellProperties* properties, OdsCellFormatState& state, bool& alignmentFixed);
// An alignment the paragraph does not give is left to the value type (valueTypeAlignmentDue)
// unless alignmentFixed.
void applyParagraphProperties(const OdsParagraphProperties* properties, OdsCellFormatState& state, bool alignmentFixed);
void applyTextProperties(const OdsTextProperties* properties, OdsCellFormatState& state);
// Fill, pattern and outline into the drawing's format; the text-area alignments into the text's
// state, whatever was decided before.
void applyGraphicProperties(const OdsGraphicProperties* properties, CellFormat& drawingFormat, OdsCellFormatState& text);

// The horizontal alignment the value type implies (left for "string", right for any other),
// set when nothing decided the alignment and either force or the state's valueTypeAlignmentDue.
void applyValueTypeAlignment(std::u16string_view valueType, OdsCellFormatState& state, bool force);

}  // namespace tabra::ods
