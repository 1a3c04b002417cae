#pragma once
// The cell format that a differential format lays over cells (of a table's style, of a
// conditional format's rule).
#include "model/excel/ExcelStyleRecords.h"
#include "model/format/CellFormat.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::excel {

class WorkbookColors;

// Which lines of a differential border take the right and bottom edges of the format: the inner
// vertical and horizontal lines (tables paint them between their cells) or the right and bottom
// lines.
struct InnerLines {
    bool horizontal = false;
    bool vertical = false;
};

// The cell format of a differential format: font (the document's default face with the format's
// weight, italic, underline and strike-out) and text colour, the four borders with a border
// colour, and the fill (a solid fill takes its background colour, as differential formats write
// it; a fill without a pattern type is solid, a gradient fill in the colour of its first stop).
CellFormat differentialCellFormat(const DifferentialFormat& format, InnerLines inner, const WorkbookColors& colors,
                                  ITabraDocument& document);

}  // namespace tabra::excel
