#pragma once
// The rows of a sheet laid on its grid, turned into planned rows: every document row gives its
// grid rows with their heights, visibility and outline, and its cells become a number (with the
// code that shows it as the document does), a truth value, a shared string or a formatted blank,
// each in a cell format of the styles. Merged areas, areas of cells split from their pictures
// and centred text spilling over its neighbours become merged grid areas.
//
// A planner works through rows in ascending order; rows of a range that no merged area crosses
// into are planned apart from the others, so a planner may plan one such range on a worker
// thread while others plan theirs, each with styles of its own (RecordedPlanStyles).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "export/excel/grid/GridSplit.h"
#include "export/excel/grid/OutlineMap.h"
#include "export/excel/grid/SheetGrid.h"
#include "export/excel/workbook/SheetPlanStyles.h"
#include "export/excel/workbook/XlsEffectiveFormats.h"
#include "export/excel/workbook/XlsGridArea.h"
#include "export/excel/workbook/XlsSheetPlan.h"
#include "model/excel/NumberText.h"
#include "model/excel/ShownCellBoolean.h"

namespace tabra {

// The deepest row or column outline level a workbook stores.
inline constexpr int32_t kMaxOutlineLevel = 7;

class CellFormat;
class SheetRowView;
struct CellRecord;
struct ITabraDocument;

// What every planner of one sheet reads, taken on the thread the export runs on.
struct SheetRowPlanning {
    ITabraDocument& document;
    const SheetGrid& grid;
    const OutlineMap& rowOutline;
    uint16_t defaultRowHeightTwips = 255;
    excel::ShownCellBoolean booleans;
    // The separators shown numbers are written with: those of the export's thread.
    excel::NumberTextSeparators separators;
    // The platform's compatibility version.
    int32_t compatibilityVersion = 0;
};

// The planned rows of a range of document rows.
struct PlannedRows {
    // Ascending by row.
    XlsPlannedRows rows;
    std::vector<XlsGridArea> merges;
    // The smallest and the largest grid column of a planned cell; none without cells.
    bool anyCell = false;
    uint16_t firstColumn = 0xFFFF;
    uint32_t lastColumn = 0;
};

class SheetRowPlanner {
public:
    SheetRowPlanner(const SheetRowPlanning& planning, SheetPlanStyles& styles) noexcept;

    // Plans the document rows first to end - 1 (ascending from the previous call's) into out.
    void planRows(int32_t first, int32_t end, PlannedRows& out);

private:
    void planCell(SheetRowView& view, int32_t column, const SheetGrid::Boundaries& xs, const SheetGrid::Boundaries& ys,
                  int32_t outlineLevel, PlannedRows& out);
    // The overflow areas of the row's centred texts.
    void findRowOverflows(int32_t row);
    // Fits the grid area of a cell of the row to the overflow areas: the area of the centred
    // text's own, the part outside them of a neighbour's; false for a neighbour they cover.
    bool fitOverflows(int32_t column, XlsGridArea& area) const;
    // Where the cells of the document row whose first grid row that is are planned.
    void startRow(uint32_t gridRow);
    std::vector<XlsPlannedCell>& cellsOfGridRow(uint32_t gridRow);
    // The record of a cell's content, its text in text_: a blank, a truth value, a number with
    // the code that shows it, or a shared string; in its format's cell format (stable: the format
    // is one of the sheet's effective formats).
    XlsPlannedCell contentCell(const CellRecord& record, uint32_t lines, const CellFormat& format, bool stable,
                               XfOptions options);
    // Adds the grid row with the cells planned for it, ascending by column.
    void addGridRow(const XlsPlannedRow& row, PlannedRows& out);
    void planPictureSide(const XlsGridArea& area, CellFormat format, const XfOptions& options, PlannedRows& out);

    const SheetRowPlanning& planning_;
    ITabraDocument& document_;
    const SheetGrid& grid_;
    SheetPlanStyles& styles_;
    XlsEffectiveFormats formats_;
    // The shown text of the cell being planned; its buffer serves one cell after the other.
    std::u16string text_;
    // The cells planned for the first grid row of the document row being planned, and those
    // planned so far for each other grid row not yet written.
    static constexpr uint32_t kNoGridRow = ~uint32_t{0};
    uint32_t currentGridRow_ = kNoGridRow;
    std::vector<XlsPlannedCell> currentCells_;
    std::map<uint32_t, std::vector<XlsPlannedCell>> pendingCells_;
    // The overflow areas of the centred texts of the row being planned, by the texts' columns.
    std::vector<std::pair<int32_t, GridColumnSpan>> rowOverflows_;
};

}  // namespace tabra
