#pragma once
#include "core/Process.h"

namespace services {

// Registers every service and class of the platform in a process, those of each of its layers:
// what a host does before it loads components.
void register_platform_services(core::ZOKA_Process& process);

}  // namespace services
