#pragma once
#include "core/Process.h"

namespace tabra {

// Hands the two line-style families to the process's line-style registry, cell lines first. Without
// a process or a registry nothing is registered.
void registerLineStyleClasses(core::ZOKA_Process* process);

}  // namespace tabra
