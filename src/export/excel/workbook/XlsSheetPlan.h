#pragma once
// What one sheet of a workbook consists of once its document is laid onto the grid: rows with
// their cells (every cell already naming its XF and, for a text, its shared string), the column
// entries, the merged areas and the sheet's view and outline settings. The globals are written
// from the tables the planning filled, then the sheet's records from its plan.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "export/excel/drawings/XlsShapeProperties.h"
#include "export/excel/drawings/XlsSheetDrawings.h"
#include "export/excel/grid/GridColumnInfo.h"
#include "export/excel/grid/GridPageBreaks.h"
#include "export/excel/grid/SheetGrid.h"
#include "export/excel/workbook/XlsCellTexts.h"
#include "export/excel/workbook/XlsGridArea.h"
#include "export/excel/workbook/XlsPlannedRows.h"
#include "export/excel/workbook/XlsPrintRanges.h"

namespace tabra {

// The printed page: margins in inches, the header and footer in the codes of a spreadsheet
// program.
struct XlsPageSetup {
    std::u16string header;
    std::u16string footer;
    double leftMargin = 0.75;
    double rightMargin = 0.75;
    double topMargin = 1;
    double bottomMargin = 1;
    double headerMargin = 0.5;
    double footerMargin = 0.5;
    uint16_t paperSize = 9;
    uint16_t scale = 100;
    uint16_t firstPageNumber = 1;
    bool usesFirstPageNumber = false;
    bool landscape = false;
    bool blackAndWhite = false;
    bool fitToPage = false;
    uint16_t copies = 1;
};

struct XlsSheetPlan {
    std::u16string name;
    // Ascending by row; rows with cells and rows whose height, visibility or level is not the
    // default.
    XlsPlannedRows rows;
    std::vector<GridColumnInfo> columns;
    // The XF of each column entry.
    std::vector<uint32_t> columnXfs;
    std::vector<GridPageBreak> verticalBreaks;
    std::vector<GridPageBreak> horizontalBreaks;
    std::vector<XlsGridArea> merges;
    uint16_t defaultColumnWidth = 8;
    uint16_t defaultRowHeightTwips = 255;
    // The used extent: first row, last row + 1, first column, last column + 1.
    uint32_t firstRow = 0;
    uint32_t rowEnd = 0;
    uint16_t firstColumn = 0;
    uint16_t columnEnd = 0;
    // Rows and columns frozen at the top and the left.
    uint32_t frozenRows = 0;
    uint32_t frozenColumns = 0;
    // The deepest outline levels plus 1, 0 without groups.
    uint8_t rowOutlineLevels = 0;
    uint8_t columnOutlineLevels = 0;
    bool summaryBelow = true;
    bool summaryRight = true;
    XlsPageSetup page;
    XlsPrintRanges print;
    // The layout the plan was made on; the drawing records of the sheet are placed on it.
    std::unique_ptr<XlsCellTexts> texts;
    std::unique_ptr<SheetGrid> grid;
    // The sheet's drawings on that layout, and where their pictures are in the drawing group.
    std::unique_ptr<XlsSheetPictureMaps> pictureMaps;
    std::unique_ptr<XlsSheetDrawings> drawings;
};

}  // namespace tabra
