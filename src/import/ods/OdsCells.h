#pragma once
// The cells of a table row: table:table-cell into a cell record (its attributes, paragraphs and
// last annotation), table:covered-table-cell, which only moves the row's cell position on, and
// a cell's spans as a merged area of the document.
#include <cstdint>
#include <functional>

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::ods {

struct OdsTableState;
struct OdsCellRecord;

// Reads an element of a cell other than its paragraphs and annotation (a drawing), the reader on
// its start: true when it took the element, the reader then on its end; false leaves it to be
// passed over.
using CellElementReader = std::function<bool(excel::XmlPartReader& part)>;

// From the start of a table:table-cell to its end.
void readTableCell(excel::XmlPartReader& part, OdsCellRecord& cell, const CellElementReader& readOther);
// From the start of a table:table-covered-cell to its end: the columns it covers.
int32_t readCoveredTableCell(excel::XmlPartReader& part);
// Moves the row's cell position on over covered cells.
void passCoveredCells(OdsTableState& state, int32_t columns);
// Merges the area the cell spans from the current position and widens the table's extent to it.
void mergeCellSpans(OdsTableState& state, const OdsCellRecord& cell);

}  // namespace tabra::ods
