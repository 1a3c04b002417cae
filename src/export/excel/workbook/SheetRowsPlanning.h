#pragma once
// The rows of a sheet planned as a whole: on worker threads where the sheet is tall enough, each
// range of rows that no merged area crosses into by a planner of its own, the ranges then taken
// in order into the workbook's styles; else one row after the other. Both ways give the same
// rows, merges and style numbers.
#include <cstdint>

#include "export/excel/workbook/SheetPlanStyles.h"
#include "export/excel/workbook/SheetRowPlanner.h"

namespace tabra {

// Rows 0 to rowCount - 1. Workers only with mayUseWorkers, more than one layout thread (the
// setting) and at least two ranges of rows, and never for a document whose rows come from a
// source.
PlannedRows planSheetRows(const SheetRowPlanning& planning, SheetPlanStyles& styles, int32_t rowCount, bool mayUseWorkers);

}  // namespace tabra
