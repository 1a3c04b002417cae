#pragma once
// The neighbours of a cell that its text may run into when a spreadsheet writer puts it out: a
// free cell beside centred text, and the first cell of a run centred across the selected columns.
#include <cstdint>

namespace tabra {

struct ITabraDocument;

// Whether the cell can take text that runs over from a neighbour: not when it lies in a merged
// area; when the document has no record of it, yes; otherwise only when it holds no text and its
// own format does not have the contains-value property.
bool isCellFreeForOverflow(ITabraDocument& document, int32_t row, int32_t column);

// The first column of the run centred across the selected columns that ends at column: walking
// left from column - 1, the column after the first one whose effective format is not centred
// across the selection, or whose cell holds text, has the contains-value property set or a
// picture in its own format; 0 when the walk passes column 0. A column below 1 is returned as it
// is.
int32_t findCentreAcrossRunStart(int32_t row, int32_t column, ITabraDocument& document);

}  // namespace tabra
