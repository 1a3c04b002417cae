#pragma once
// The cells of a table row: table:table-cell into a cell record (its attributes, paragraphs and
// last annotation), table:covered-table-cell, which only moves the row's cell position on, and
// a cell's spans as a merged area of the document.
namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::ods {

struct OdsTableState;
struct OdsCellRecord;

// From the start of a table:table-cell to its end.
void readTableCell(OdsTableState& state, excel::XmlPartReader& part, OdsCellRecord& cell);
// From the start of a table:table-covered-cell to its end.
void readCoveredTableCell(OdsTableState& state, excel::XmlPartReader& part);
// Merges the area the cell spans from the current position and widens the table's extent to it.
void mergeCellSpans(OdsTableState& state, const OdsCellRecord& cell);

}  // namespace tabra::ods
