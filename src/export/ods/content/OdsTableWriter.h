#pragma once
// The table of one sheet in content.xml, on the sheet's grid: its columns (widths, hidden
// columns, page breaks before them), its rows (heights, hidden rows, page breaks, outline groups,
// the repeated print rows), and its cells: each document cell over the grid cells it covers, a
// merged area or a run of overflowing text as one spanning cell, the rest of the span covered;
// the cell's shapes and comments inside the cell where they start. The sheet's spans, grid and
// shape entries are made before.
#include <cstdint>
#include <string>

namespace tabra::ods {

class OdsAxisStyles;
class OdsCellStyles;
class OdsDataStyles;
class OdsShapeWriter;
struct SheetData;
struct XmlWriterSlot;

struct OdsTableStyles {
    OdsAxisStyles& axes;
    OdsCellStyles& cells;
    OdsDataStyles& data;
};

// Writes table:table for the sheet; masterPage names its page style.
void writeSheetTable(SheetData& sheet, XmlWriterSlot& body, OdsTableStyles& styles, OdsShapeWriter& shapes,
                     const std::u16string& masterPage);

// The number of grid columns and rows the sheet's table has.
int64_t tableColumnCount(const SheetData& sheet);
int64_t tableRowCount(const SheetData& sheet);

}  // namespace tabra::ods
