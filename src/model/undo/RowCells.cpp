/*
 * Tells whether a row holds cells, counting a failed lookup like an empty list.
 */
#include "model/undo/RowCells.h"

#include "model/interface/ITabraDocument.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

bool rowHasNoCells(ITabraDocument& document, int32_t row)
{
    CellVector* cells = nullptr;
    return !document.getRowCells(row, cells) || cells->empty();
}

}  // namespace tabra
