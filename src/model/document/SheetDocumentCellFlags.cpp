// Cell queries answered from effective formats: protection, hyperlink, quick drag and the details
// value of a cell (model/areaformat/CellDetails.h).
#include <optional>

#include "model/areaformat/CellDetails.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {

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
    return isCellPosition(row, column) && findCellDetails(*this, row, column, out);
}

}  // namespace tabra
