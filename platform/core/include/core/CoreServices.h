#pragma once
// The services of the platform core library.
namespace core {

class ZOKA_Process;

// Registers the platform environment, the trace log and the design settings in the process.
void register_core_services(ZOKA_Process& process);

}  // namespace core
