#pragma once
// What a sheet prints, on its grid: the print area and the rows and columns printed on every page
// (the print titles). The workbook names them with its built-in names of each sheet.
#include <optional>

#include "export/excel/workbook/XlsGridArea.h"

namespace tabra {

class SheetGrid;
struct ITabraDocument;

struct XlsPrintRanges {
    std::optional<XlsGridArea> area;
    // Whole rows and whole columns of the sheet.
    std::optional<XlsGridArea> titleRows;
    std::optional<XlsGridArea> titleColumns;

    bool hasTitles() const noexcept { return titleRows || titleColumns; }
};

// A sheet's rows and columns as a workbook addresses them: the last row and the last column.
inline constexpr uint32_t kLastSheetRow = 0xFFFF;
inline constexpr uint32_t kLastSheetColumn = 0xFF;

// The document's print area and repeated rows and columns on the grid (columns in the column set
// they count in, the default set when the grid did not meet it). A range that starts beyond the
// sheet is left out; one that ends beyond it is cut at the sheet's edge.
XlsPrintRanges printRangesOf(ITabraDocument& document, const SheetGrid& grid);

}  // namespace tabra
