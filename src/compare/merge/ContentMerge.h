#pragma once
// The content merge: default format, default column set, then the rows band by band (above the
// first named row area, the named row areas and the gaps between them, below the last one), then
// the merged and named areas relocated into the result.
#include "compare/merge/MergeContext.h"

namespace tabra {

void mergeContent(MergeContext& context);

}  // namespace tabra
