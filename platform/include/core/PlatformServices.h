#pragma once
#include "core/Process.h"

namespace core {

// Registers every service and class of the platform in a process: what a host does before it
// loads components.
void register_platform_services(ZOKA_Process& process);

}  // namespace core
