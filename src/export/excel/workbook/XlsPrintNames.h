#pragma once
// The workbook's names of its sheets' print areas and print titles: SUPBOOK for the workbook's own
// sheets, EXTERNSHEET with one reference for each sheet a name refers to, and the built-in NAME
// records "Print_Area" and "Print_Titles", each local to its sheet. Print titles of both rows and
// columns are the union of the two. A workbook that prints whole sheets without titles has none
// of these records.
#include <vector>

#include "export/excel/workbook/XlsPrintRanges.h"

namespace tabra {

class BiffScope;

// One entry per sheet, in sheet order.
void writePrintNames(BiffScope& globals, const std::vector<XlsPrintRanges>& sheets);

}  // namespace tabra
