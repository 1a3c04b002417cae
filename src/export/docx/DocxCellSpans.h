#pragma once
// The cells of a section that a Word table shows as one cell: merged areas (and runs of cells
// centred across the selected columns), and the empty neighbours a text overflows into, which
// must stay empty, share the text's borders and background and have no line between them.
#include <cstdint>

#include "model/area/CellSpanMap.h"

namespace tabra {

struct ITabraDocument;

// Registers every span of the document's used rows; bounds are inclusive, each span owned by the
// cell whose content it shows.
void markCellSpans(ITabraDocument& document, CellSpanMap& spans);

}  // namespace tabra
