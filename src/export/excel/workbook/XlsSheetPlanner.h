#pragma once
// Lays one document onto the grid and turns its rows and cells into the sheet plan: every cell
// becomes a number (with the number format that shows it as the document does), a shared string
// or a formatted blank, its format an XF of the workbook's table.
#include <string>

#include "export/excel/workbook/XlsSheetPlan.h"

namespace tabra {

struct ITabraDocument;
struct ITabraLayouter;
struct XlsWorkbookState;
class XlsDrawingGroup;

// A grid of more than 256 columns or 65,536 rows raises the Excel export's size error. The
// sheet's pictures join the workbook's drawing group, and the fonts of its text shapes the font
// table, so call it for every sheet in order before the globals are written.
XlsSheetPlan planSheet(XlsWorkbookState& state, XlsDrawingGroup& drawingGroup, ITabraDocument& document,
                       ITabraLayouter& layouter, ITabraLayouter& rowLayouter, std::u16string name);

}  // namespace tabra
