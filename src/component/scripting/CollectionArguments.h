#pragma once
// The position argument of the Get and Set methods of scripting collections (zero-based).
#include <cstddef>

#include "core/ScriptingInterfaces.h"

namespace tabra {

// Argument n as a position below count: a number, else core::parameter_type_mismatch(n); a
// number below 0 or whose integer part is not below count raises core::collect_error_bad_index.
size_t collectionPosition(const core::ArgumentList& arguments, int n, size_t count);

}  // namespace tabra
