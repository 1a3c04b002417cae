#pragma once
// Row and column groups and page breaks of the merge, rebuilt in the result from the versions'
// through the row and column maps: every group of the third version, the second version's groups
// that the third neither has, crosses nor removed, and the third version's page breaks.
#include "compare/merge/MergeContext.h"

namespace tabra {

void mergeGroups(MergeContext& context, bool columns);
void copyPageBreaks(MergeContext& context);

}  // namespace tabra
