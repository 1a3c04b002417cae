#pragma once
// The workbook globals substream: BOF, CODEPAGE, WINDOW1, PALETTE, the FONT, FORMAT and XF
// tables, STYLE, one BOUNDSHEET per sheet, the names of the sheets' print areas and titles, the
// drawing group when a sheet has drawings, the shared strings, EOF. Written after every sheet is
// planned, so that the tables are complete.
#include <string>
#include <vector>

#include "export/excel/biff/BiffRecord.h"
#include "export/excel/biff/BiffScope.h"
#include "export/excel/workbook/XlsPrintRanges.h"

namespace tabra {

class XlsDrawingGroup;
struct XlsWorkbookState;

// One name and one set of print ranges per sheet, in sheet order. The BOUNDSHEET records come
// back in sheet order, written, for their positions to be patched.
std::vector<BiffBytesRecord> writeGlobals(BiffScope& root, XlsWorkbookState& state, XlsDrawingGroup& drawingGroup,
                                          const std::vector<std::u16string>& sheetNames,
                                          const std::vector<XlsPrintRanges>& printRanges);

// Sets the BOF position of a BOUNDSHEET written before and rewrites it in place.
void patchBoundSheet(BiffOutput& stream, BiffBytesRecord& boundSheet, uint32_t bofPosition);

}  // namespace tabra
