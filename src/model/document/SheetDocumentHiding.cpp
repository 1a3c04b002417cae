// Hiding and showing whole rows and columns (model/edit/LineHiding.h), and whether a cell is
// visible.
#include "model/document/SheetDocument.h"
#include "model/edit/LineHiding.h"

namespace tabra {

void SheetDocument::hideArea(const AreaRef& area) { LineHiding(*this, rows_, sheetSets_, groups_).hide(area); }

void SheetDocument::showArea(const AreaRef& area, bool expandGroups)
{
    LineHiding(*this, rows_, sheetSets_, groups_).show(area, expandGroups);
}

bool SheetDocument::isCellVisible(int32_t column, int32_t row)
{
    if (isRowHidden(row)) return false;
    const CellFormat* format = nullptr;
    return !(findColumnFormatOfRow(row, column, format) && format->isHidden());
}

}  // namespace tabra
