#pragma once
// The merge of three bands of rows that stand for one part of the document: the rows are aligned
// by similarity, the two alignments merged, and the rows written after the result's last row: a
// row of all three inputs merged cell by cell, a row of one version copied from it.
#include <array>

#include "compare/items/DocumentItems.h"
#include "compare/merge/MergeContext.h"

namespace tabra {

// bands in the order base, second version, third version. Returns the result rows written
// (none, bottom < top, when nothing was).
RowBand mergeBands(MergeContext& context, const std::array<RowBand, 3>& bands);

// Appends a version's row as it stands, entering it and its cells in the version's maps.
void copyRow(MergeContext& context, Version version, int32_t row);

}  // namespace tabra
