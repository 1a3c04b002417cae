#pragma once
// The drawing elements of a table: those of its cells, built while their cell is current (frames
// that end in no cell wait for the table's end), and those of table:shapes, kept for the table's
// end together with how far right and down they reach.
namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::ods {

struct OdsTableState;

// On a start tag inside a table cell: reads and builds a drawing element and answers true, the
// reader then on its end tag; answers false, the reader unmoved, for another element.
bool readCellDrawing(OdsTableState& state, excel::XmlPartReader& part);
// On the start tag of table:shapes; returns on its end tag.
void readTableShapes(OdsTableState& state, excel::XmlPartReader& part);
// Builds what the table holds for its end.
void buildTableShapes(OdsTableState& state);
// Rows of the default height for the part of the drawings' height that the table's rows leave.
void addRowsForDrawings(OdsTableState& state);
// Columns of the default width for the part of the drawings' width that the columns leave.
void addColumnsForDrawings(OdsTableState& state);

}  // namespace tabra::ods
