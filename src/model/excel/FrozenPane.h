#pragma once
// The frozen rows and columns of a workbook's first sheet, fixed in the document's view.
#include <cstdint>

namespace tabra {
class ITabraDocument;
}

namespace tabra::excel {

// firstRow: the document row the sheet begins at. Nothing frozen leaves the view as it is.
void fixFrozenPane(ITabraDocument& document, int32_t frozenRows, int32_t frozenColumns, int32_t firstRow);

}  // namespace tabra::excel
