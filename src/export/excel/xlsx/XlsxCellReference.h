#pragma once
// Cell and area references of a sheet as SpreadsheetML writes them: column letters and a row
// number from 1 ("A1", "XFD1048576"), absolute ones with "$", and areas with ":".
#include <cstdint>
#include <string>

#include "export/excel/workbook/XlsGridArea.h"

namespace tabra::xlsx {

// Column 0 is "A", 25 "Z", 26 "AA".
void appendColumnLetters(std::u16string& out, uint32_t column);
// Row and column from 0.
void appendCellReference(std::u16string& out, uint32_t row, uint32_t column);
std::u16string cellReference(uint32_t row, uint32_t column);
// "A1:B2"; one cell alone for an area of one cell.
std::u16string areaReference(const XlsGridArea& area);

// Absolute references to a sheet's area ("'Name'!$A$1:$B$2"), its rows ("'Name'!$1:$3") and
// its columns ("'Name'!$A:$B"); the sheet's name in quotes, a quote in it doubled. An area of one
// cell is that cell's reference.
std::u16string absoluteAreaReference(const std::u16string& sheet, const XlsGridArea& area);
std::u16string absoluteRowsReference(const std::u16string& sheet, uint32_t firstRow, uint32_t lastRow);
std::u16string absoluteColumnsReference(const std::u16string& sheet, uint32_t firstColumn, uint32_t lastColumn);

}  // namespace tabra::xlsx
