// Cell queries answered from effective formats: protection, hyperlink, quick drag and the details
// value of a cell.
#include <optional>

#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"
#include "model/sheet/CellAccessor.h"

namespace tabra {

namespace {

// How a cell's details value is taken (property 19): from its row's marked cell, or never.
constexpr uint32_t kDetailsFromRow = 1;
constexpr uint32_t kNoDetails = 2;

bool valueOf(const ContentRecord& record, core::Value* out)
{
    if (!record.hasProperty(ContentRecord::kValue)) return false;
    if (out) *out = record.getValue();
    return true;
}

}  // namespace

bool SheetDocument::isCellProtected(int32_t row, int32_t column)
{
    // The stored flag switches protection off.
    CellFormat format;
    getEffectiveCellFormat(row, column, format, false, false);
    return format.findProperty(kPropProtection) != 1u;
}

bool SheetDocument::isHyperlink(int32_t row, int32_t column)
{
    core::Rect area;
    getCellArea(area, row, column);
    CellFormat format;
    getEffectiveCellFormat(area.top, area.left, format, false, false);
    return format.findProperty(kPropHyperLink).value_or(0) != 0;
}

bool SheetDocument::isQuickDrag(int32_t row, int32_t column)
{
    CellFormat format;
    getEffectiveCellFormat(row, column, format, false, false);
    return format.findProperty(kPropQuickDrag).value_or(0) != 0;
}

bool SheetDocument::getCellDetails(int32_t row, int32_t column, core::Value* out)
{
    if (!isCellPosition(row, column)) return false;
    core::Rect area;
    getCellSpanArea(area, row, column);
    FormatPairView first;
    if (findCell(area.top, area.left, first)) {
        CellAccessor effective;
        getEffectiveCell(area.top, area.left, effective, false, false, false);
        if (effective.format.findProperty(kPropDetailsUse) == kNoDetails) return false;
        if (valueOf(*first.first(), out)) return true;
    }
    CellVector* cells = nullptr;
    if (!getRowCells(row, cells)) return false;
    for (const CellRecord& cell : cells->records())
        if ((*getFormat(cell.properties.getFormatIndex())).findProperty(kPropDetailsUse) == kDetailsFromRow &&
            valueOf(cell.properties, out))
            return true;
    return false;
}

}  // namespace tabra
