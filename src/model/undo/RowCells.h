#pragma once
// Whether a row of a document has cells, for the records that remove rows they made.
#include <cstdint>

namespace tabra {

struct ITabraDocument;

// True when the row has no cells (also when its cell list is absent).
bool rowHasNoCells(ITabraDocument& document, int32_t row);

}  // namespace tabra
