#pragma once
// Lays one document onto the grid and turns its rows and cells into the sheet plan: every cell
// becomes a number (with the number format that shows it as the document does), a shared string
// or a formatted blank, its format an XF of the workbook's table.
#include <string>

#include "export/excel/workbook/SheetPlanStyles.h"
#include "export/excel/workbook/XlsSheetLimits.h"
#include "export/excel/workbook/XlsSheetPlan.h"

namespace tabra {

struct ITabraDocument;
struct ITabraLayouter;
struct XlsWorkbookState;
class XlsDrawingGroup;

struct SheetPlanSource {
    ITabraDocument& document;
    ITabraLayouter& layouter;
    ITabraLayouter& rowLayouter;
    SheetLimits limits;
    // Stream output: every column takes its set's default width.
    bool streamMode = false;
    // The cell format of the document's default format, that of columns without one.
    uint32_t defaultStyle = 0;
    // Whether tall sheets may plan their rows on worker threads; the styles then take each text's
    // shared-string references at once (sharedStringReferred).
    bool rowsOnWorkers = false;
};

// The sheet's grid, rows, cells, columns, merged areas, page and print ranges, its cells' formats
// and texts taken from the styles. A grid larger than the limits raises the Excel export's size
// error.
XlsSheetPlan planSheetCells(SheetPlanStyles& styles, const SheetPlanSource& source, std::u16string name);

// A grid of more than 256 columns or 65,536 rows raises the Excel export's size error. The
// sheet's pictures join the workbook's drawing group, and the fonts of its text shapes the font
// table, so call it for every sheet in order before the globals are written.
XlsSheetPlan planSheet(XlsWorkbookState& state, XlsDrawingGroup& drawingGroup, ITabraDocument& document,
                       ITabraLayouter& layouter, ITabraLayouter& rowLayouter, std::u16string name);

}  // namespace tabra
