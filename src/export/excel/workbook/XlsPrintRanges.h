#pragma once
// What a sheet prints, on its grid: the print area and the rows and columns printed on every page
// (the print titles). The workbook names them with its built-in names of each sheet.
#include <optional>

#include "export/excel/workbook/XlsGridArea.h"
#include "export/excel/workbook/XlsSheetLimits.h"

namespace tabra {

class AreaRef;
class SheetGrid;
struct ITabraDocument;

struct XlsPrintRanges {
    std::optional<XlsGridArea> area;
    // Whole rows and whole columns of the sheet.
    std::optional<XlsGridArea> titleRows;
    std::optional<XlsGridArea> titleColumns;

    bool hasTitles() const noexcept { return titleRows || titleColumns; }
};

// The last row and the last column of a BIFF8 sheet.
inline constexpr uint32_t kLastSheetRow = kMaxXlsRows - 1;
inline constexpr uint32_t kLastSheetColumn = kMaxXlsColumns - 1;

// A document area on the grid: rows across all columns, columns down all rows, a rectangle (its
// columns in their column set); none for a table area or one that starts beyond the limits.
std::optional<XlsGridArea> gridAreaOf(ITabraDocument& document, const SheetGrid& grid, const AreaRef& area,
                                      const SheetLimits& limits = kXlsSheetLimits);

// The document's print area and repeated rows and columns on the grid (columns in the column set
// they count in, the default set when the grid did not meet it). A range that starts beyond the
// sheet is left out; one that ends beyond it is cut at the sheet's edge.
XlsPrintRanges printRangesOf(ITabraDocument& document, const SheetGrid& grid, const SheetLimits& limits = kXlsSheetLimits);

}  // namespace tabra
