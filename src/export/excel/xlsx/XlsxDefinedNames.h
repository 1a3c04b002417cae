#pragma once
// The defined names of an XLSX workbook: each sheet's print area and print titles under the names
// spreadsheet programs reserve for them, and the document's named areas, each local to its sheet.
// A name is made valid (letters, digits, "_", "." and "\" after a letter, "_" or "\"), never a
// cell reference ("A1" and "R1C1" get a "_" in front) and, without regard to case, unique in its
// sheet (a taken one gets "_2", "_3", ...).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "export/excel/workbook/XlsPrintRanges.h"

namespace tabra {
class SheetGrid;
struct ITabraDocument;
}  // namespace tabra

namespace tabra::xlsx {

struct XlsxDefinedName {
    std::u16string name;
    uint32_t sheet = 0;
    std::u16string reference;
};

// A valid defined name for the text.
std::u16string validDefinedName(std::u16string_view text);

// The names of one sheet, in this order: print area, print titles, the document's named areas
// (in the order of their names) that lie on the grid.
std::vector<XlsxDefinedName> sheetDefinedNames(ITabraDocument& document, const SheetGrid& grid, const XlsPrintRanges& print,
                                               uint32_t sheet, const std::u16string& sheetName);

}  // namespace tabra::xlsx
