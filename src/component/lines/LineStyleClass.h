#pragma once
// A family of line styles as the platform's line-style registry sees it (core/LineStyles.h): the
// family's names and identifiers, and the name, texts and width rule of each style (kind) by number.
#include "core/LineStyles.h"

namespace tabra {

using LineClassDescriptor = core::LineClassDescriptor;
using LineKindDescriptor = core::LineKindDescriptor;
using LineStyleClass = core::ILineStyleClass;

}  // namespace tabra
