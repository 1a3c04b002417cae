#pragma once
// The drawing part of a worksheet: its image relationships read from the package (an image of
// an External target is never fetched; one whose target leaves the package is not read), then
// its anchors one by one made into document drawings.
#include <cstdint>
#include <string>
#include <string_view>

namespace tabra::xlsx {

struct WorkbookContext;
struct SheetOutcome;

// drawingId: the relationship id of the worksheet's "drawing" element, among the relationships
// of sheetPart. Nothing happens when it names no part of the package; the drawings lie at
// document rows from rowOffset and the sheet's extent in outcome grows to cover them.
void importSheetDrawing(const WorkbookContext& workbook, std::u16string_view sheetPart, std::u16string_view drawingId,
                        int32_t rowOffset, SheetOutcome& outcome);

}  // namespace tabra::xlsx
