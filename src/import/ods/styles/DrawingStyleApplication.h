#pragma once
// The appearance a drawing takes from its styles: the graphic style's fill, pattern and outline
// with those of its parents, the default graphic style's, and the paragraph and text properties
// of its text's styles with their parents. The builders call them from the most specific style
// to the most general; the first to set a property wins.
#include <string_view>

namespace tabra {
class CellFormat;
}

namespace tabra::ods {

class OdsStyleTables;
struct OdsCellFormatState;

// drawingFormat takes the look of the shape, text the text-area alignments; both may be the
// same record's. A name that is not there changes nothing; one that finds a data style is the
// wrong-format error.
void applyDrawingStyle(const OdsStyleTables& tables, std::u16string_view name, CellFormat& drawingFormat, OdsCellFormatState& text);
void applyDefaultDrawingStyle(const OdsStyleTables& tables, std::u16string_view family, CellFormat& drawingFormat,
                              OdsCellFormatState& text);
// The paragraph properties, as for a text value, and the text properties of the style and its
// parents.
void applyTextStyle(const OdsStyleTables& tables, std::u16string_view name, OdsCellFormatState& text);

}  // namespace tabra::ods
