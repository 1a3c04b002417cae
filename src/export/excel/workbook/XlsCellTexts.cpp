/*
 * Hands cell texts and overflow questions to the shared spreadsheet helpers, so that XLS sheets
 * follow the same text rules.
 */
#include "export/excel/workbook/XlsCellTexts.h"

#include "model/export/CellTextLines.h"
#include "model/export/OverflowCells.h"

namespace tabra {

uint32_t XlsCellTexts::prepareText(std::u16string& text)
{
    return expandTabsAndCountLinesInPlace(text);
}

bool XlsCellTexts::isFreeForOverflow(CellPosition cell)
{
    return isCellFreeForOverflow(document_, cell.row, cell.column);
}

}  // namespace tabra
