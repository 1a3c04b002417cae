#pragma once
// The platform's line-style registry, a process service, as the component uses it.
#include "component/lines/LineStyleClass.h"

namespace tabra {

using LineStyleRegistry = core::ILineStyleRegistry;

}  // namespace tabra
