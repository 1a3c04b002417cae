#pragma once
// The document settings of the merge: each read from the third version and written into the
// result as the third version's value where it differs from the base's, else the second's.
#include "compare/merge/MergeContext.h"

namespace tabra {

// The settings that the operations interface serves need it on all four documents; without it
// only the language settings and the print areas are merged.
void mergeDocumentSettings(MergeContext& context);

}  // namespace tabra
