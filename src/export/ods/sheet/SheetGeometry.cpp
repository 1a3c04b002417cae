/*
 * Rebuilds a sheet's derived geometry from empty, because addSpan appends to the spans already
 * there.
 */
#include "export/ods/sheet/SheetGeometry.h"

#include "export/ods/grid/SheetGridBuilder.h"
#include "export/ods/sheet/SheetData.h"
#include "export/ods/shapes/ShapeEntryBuilder.h"
#include "export/ods/spans/CellSpans.h"

namespace tabra::ods {

void prepareSheetGeometry(SheetData& sheet)
{
    releaseSheetGeometry(sheet);
    collectSpans(sheet);
    buildSheetGrid(sheet);
    collectSheetShapes(sheet);
}

// Leaves drawingNumber alone, so shape numbering runs on, and keeps the document, layouter and
// painter for the next preparation.
void releaseSheetGeometry(SheetData& sheet)
{
    sheet.grid = {};
    sheet.columnEdgeCount = 0;
    sheet.columnPageBreaks = {};
    sheet.extraDrawings = {};
    sheet.extraTextDrawings = {};
    sheet.gridRows = {};
    sheet.gridColumns = {};
    sheet.shapes = {};
}

}  // namespace tabra::ods
