#pragma once
// Painting a table's style onto the document's cells: the elements of the style that the table's
// options show, each made a cell format of the differential format it names, painted in order
// over the table's grid and merged into the cells, where the cells' own properties win.
#include <vector>

#include "model/excel/ExcelStyleRecords.h"
#include "model/excel/PresetTableStyles.h"
#include "model/excel/TableFormatGrid.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::excel {

class WorkbookColors;

// A table's style: its elements and the differential formats they name (both null for a table
// without a style).
struct ResolvedTableStyle {
    const TableStyle* style = nullptr;
    const std::vector<DifferentialFormat>* formats = nullptr;
};

// What of a table decides which elements of its style show.
struct TableStyleOptions {
    bool showFirstColumn = false;
    bool showLastColumn = false;
    bool showRowStripes = false;
    bool showColumnStripes = false;
    bool hasTotalsRow = false;
};

// Paints the style over the area, its cut rows and columns with it (at most kMaxTableGridCells
// cells in all). Elements that name no
// differential format of the style, or none, are passed over.
void paintTableStyle(const ResolvedTableStyle& style, const TableStyleOptions& options, const TableArea& area,
                     const WorkbookColors& colors, ITabraDocument& document);

}  // namespace tabra::excel
