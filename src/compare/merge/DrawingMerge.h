#pragma once
// The drawings of the merge, matched across the inputs by id: a base drawing lives on when the
// third version keeps it (merged when the second keeps it too, else the third's); drawings new in
// the third and then in the second version are added. Each drawing of the result gets an id of
// its own, its format in the result's pool and its anchor moved with the cells it sat on.
#include "compare/merge/MergeContext.h"

namespace tabra {

void mergeDrawings(MergeContext& context);

}  // namespace tabra
