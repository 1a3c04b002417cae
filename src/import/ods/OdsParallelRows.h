#pragma once
// The rows of a table read apart from the table, on worker threads: a piece of the table's
// content becomes row records, which the table's reader then writes in document order exactly as
// it writes the rows it reads itself. Reading a piece touches nothing but its own records. Only
// plain rows are read so: a piece that holds anything else beside its rows (columns, groups,
// header rows, shapes) or an element in a cell that may be a drawing fails, and the table's
// reader reads it and the rest itself.
#include <cstdint>
#include <vector>

#include "import/ods/OdsCellValues.h"
#include "import/ods/OdsRecords.h"
#include "xml2/XmlParallelContent.h"

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::ods {

struct OdsTableState;

// A cell of a row in the order of the row: a table cell, or the columns covered cells pass over.
struct OdsRowItem {
    OdsCellRecord cell;
    OdsCellContent content;      // of the cell, made with it
    int32_t coveredColumns = 0;  // > 0: covered cells
};

struct OdsParsedRow {
    OdsRowRecord row;
    std::vector<OdsRowItem> items;
};

struct OdsParsedRows final : xml2::XmlPieceResult {
    std::vector<OdsParsedRow> rows;
};

// The rows of a piece of a table's content, the reader before its first node; valueMode: the
// import reads typed values. Raises for a piece that cannot be read apart from the table, and the
// reader's and parsers' errors.
void readRowsApart(excel::XmlPartReader& part, bool valueMode, OdsParsedRows& into);
// Writes the rows at the table's row position, one after the other.
void writeParsedRows(OdsTableState& state, const OdsParsedRows& rows);

}  // namespace tabra::ods
