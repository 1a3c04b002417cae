#pragma once
// The records of one worksheet substream, from its plan: BOF, INDEX, DEFCOLWIDTH, COLINFO,
// DIMENSIONS, the row blocks (ROW records, then the cells of those rows, then DBCELL), the
// merged areas, page breaks, the outline settings, the page setup with header and footer,
// WINDOW2 and the frozen pane, EOF.
#include "export/excel/biff/BiffScope.h"
#include "export/excel/workbook/XlsSheetPlan.h"

namespace tabra {

// Writes the sheet through root, which holds the stream; answers the position of its BOF.
uint32_t writeSheet(BiffScope& root, const XlsSheetPlan& plan, bool firstSheet);

}  // namespace tabra
