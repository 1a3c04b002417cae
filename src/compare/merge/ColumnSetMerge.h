#pragma once
// The merge of column sets: the columns of three sets are matched by their cells, the two
// alignments merged (where both versions insert a column, the third version's stands), and each
// result column gets the three-way merge of the columns' formats. Rows whose three source rows
// use the same three sets share one result set.
#include <array>
#include <cstdint>

#include "compare/merge/MergeContext.h"

namespace tabra {

// Records the result's default set as the set merged from the inputs' default sets, before the
// rows that use them are merged.
void recordDefaultColumnSet(MergeContext& context);
// The inputs' default sets into the result's default set, once. After the rows are merged, where
// the rows paired place by place count as common cells of the sets' columns, or before the first
// other set is made, which starts as a copy of it.
void mergeDefaultColumnSet(MergeContext& context);

// Gives the result row the set merged from the sets of the three source rows (base, second
// version, third version), merging it at its first row.
void mergeRowColumnSet(MergeContext& context, const std::array<int32_t, 3>& rows, int32_t resultRow);

}  // namespace tabra
