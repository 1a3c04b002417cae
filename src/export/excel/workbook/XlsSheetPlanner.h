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

// A grid of more than 256 columns or 65,536 rows raises the Excel export's size error.
XlsSheetPlan planSheet(XlsWorkbookState& state, ITabraDocument& document, ITabraLayouter& layouter,
                       ITabraLayouter& rowLayouter, std::u16string name);

}  // namespace tabra
