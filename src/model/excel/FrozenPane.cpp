/*
 * Stores the frozen rows and columns of a sheet in the document's view settings.
 */
#include "model/excel/FrozenPane.h"

#include "model/interface/ITabraDocument.h"
#include "model/settings/ViewSettings.h"

namespace tabra::excel {

void fixFrozenPane(ITabraDocument& document, int32_t frozenRows, int32_t frozenColumns, int32_t firstRow)
{
    if (frozenRows == 0 && frozenColumns == 0) return;
    ViewSettings settings;
    // Loaded first so that the settings not changed below are written back with their present
    // values.
    document.getViewSettings(settings);
    settings.fixedRow = frozenRows;
    settings.fixedColumn = frozenColumns;
    settings.fixedColumnRow = firstRow;
    document.setViewSettings(settings);
}

}  // namespace tabra::excel
