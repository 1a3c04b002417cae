#pragma once
// The alignment of two runs of rows by similarity (similarRows). The alignment asks about most
// pairs more than once (finding the common rows, walking back, listing them); each answer reads
// both rows' cells, so it is kept.
#include <vector>

#include "compare/align/SequenceAlignment.h"
#include "compare/items/DocumentItems.h"

namespace tabra {

std::vector<AlignedItem<RowItem>> alignRows(const std::vector<RowItem>& first, const std::vector<RowItem>& second);

}  // namespace tabra
